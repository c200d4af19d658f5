// A stand-in for Windows' UIAutomationCore.dll that records what the program tells screen
// readers through UI Automation, as a screen reader would learn it: the elements of each window
// whose provider the program hands over (their control type, name, value, read-only state,
// description and whether they are a dialog), and every event, property change and
// notification the program raises, with the element it concerns. Wine's own UI Automation
// serves no client here, so the check of the Windows program loads this one in its place.
// Clients count as listening as soon as the DLL is loaded, as a running screen reader makes
// them. The record goes, in UTF-8 lines, to the file GEKALKA_UIA_RECORD names.
#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

// IValueProvider, which the MinGW-w64 headers do not declare. Outside the anonymous namespace:
// there the compiler, seeing no class that implements it, would take every call for one of a
// pure virtual function.
struct ValueProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) = 0;
};

namespace {

// The few identifiers of UI Automation's that the record names, as Microsoft documents them.
constexpr PROPERTYID kControlType = 30003;
constexpr PROPERTYID kName = 30005;
constexpr PROPERTYID kValueValue = 30045;
constexpr PROPERTYID kFullDescription = 30159;
constexpr PROPERTYID kIsDialog = 30174;
constexpr PATTERNID kValuePattern = 10002;
constexpr EVENTID kFocusChanged = 20005;
constexpr EVENTID kElementSelected = 20012;
constexpr EVENTID kTextSelectionChanged = 20014;
constexpr EVENTID kTextChanged = 20015;
constexpr EVENTID kWindowOpened = 20016;
constexpr EVENTID kWindowClosed = 20017;

const IID kValueProviderId = {
    0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};

const char* controlTypeName(int id)
{
    static const char* const names[] = {
        "Button",      "Calendar",    "CheckBox",  "ComboBox", "Edit",     "Hyperlink",
        "Image",       "ListItem",    "List",      "Menu",     "MenuBar",  "MenuItem",
        "ProgressBar", "RadioButton", "ScrollBar", "Slider",   "Spinner",  "StatusBar",
        "Tab",         "TabItem",     "Text",      "ToolBar",  "ToolTip",  "Tree",
        "TreeItem",    "Custom",      "Group",     "Thumb",    "DataGrid", "DataItem",
        "Document",    "SplitButton", "Window",    "Pane",     "Header",   "HeaderItem",
        "Table",       "TitleBar",    "Separator"};
    const int index = id - 50000;
    return index >= 0 && index < int(sizeof names / sizeof *names) ? names[index] : "Unknown";
}

std::string utf8(const wchar_t* text, int length = -1)
{
    if (!text)
        return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(bytes > 0 ? bytes : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), bytes, nullptr, nullptr);
    if (length < 0 && !result.empty())
        result.pop_back(); // the terminating zero
    return result;
}

std::string utf8(BSTR text)
{
    return text ? utf8(text, int(SysStringLen(text))) : std::string();
}

void record(const std::string& line)
{
    wchar_t path[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"GEKALKA_UIA_RECORD", path, MAX_PATH))
        return;
    const HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    const std::string text = line + '\n';
    DWORD written = 0;
    WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
}

std::string shown(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BSTR:
        return "«" + utf8(value.bstrVal) + "»";
    case VT_I4:
        return std::to_string(value.lVal);
    case VT_BOOL:
        return value.boolVal ? "true" : "false";
    case VT_R8:
        return std::to_string(value.dblVal);
    default:
        return "(nothing)";
    }
}

VARIANT property(IRawElementProviderSimple* element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetPropertyValue(id, &value)))
        VariantInit(&value);
    return value;
}

std::string textProperty(IRawElementProviderSimple* element, PROPERTYID id)
{
    VARIANT value = property(element, id);
    const std::string text = value.vt == VT_BSTR ? utf8(value.bstrVal) : std::string();
    VariantClear(&value);
    return text;
}

// "Edit «Площадь квартиры»": the element's control type and name.
std::string named(IRawElementProviderSimple* element)
{
    if (!element)
        return "(no element)";
    VARIANT type = property(element, kControlType);
    const std::string result = std::string(controlTypeName(type.vt == VT_I4 ? type.lVal : 0)) +
                               " «" + textProperty(element, kName) + "»";
    VariantClear(&type);
    return result;
}

// The element as a screen reader reads it: its name, and its value, read-only state,
// description and dialog state where it has them.
std::string described(IRawElementProviderSimple* element)
{
    std::string line = named(element);
    VARIANT type = property(element, kControlType);
    const std::string kind = controlTypeName(type.vt == VT_I4 ? type.lVal : 0);
    VariantClear(&type);
    // Qt offers every element a value; screen readers read it of the fields and selectors.
    IUnknown* pattern = nullptr;
    if ((kind == "Edit" || kind == "ComboBox") &&
        SUCCEEDED(element->GetPatternProvider(kValuePattern, &pattern)) && pattern) {
        ValueProvider* value = nullptr;
        if (SUCCEEDED(
                pattern->QueryInterface(kValueProviderId, reinterpret_cast<void**>(&value)))) {
            BSTR text = nullptr;
            BOOL readOnly = FALSE;
            value->get_Value(&text);
            value->get_IsReadOnly(&readOnly);
            line += " value «" + utf8(text) + "»";
            if (readOnly)
                line += " read-only";
            SysFreeString(text);
            value->Release();
        }
        pattern->Release();
    }
    if (const std::string description = textProperty(element, kFullDescription);
        !description.empty())
        line += " description «" + description + "»";
    VARIANT dialog = property(element, kIsDialog);
    if (dialog.vt == VT_BOOL && dialog.boolVal)
        line += " dialog";
    VariantClear(&dialog);
    return line;
}

IRawElementProviderFragment* fragmentOf(IRawElementProviderSimple* element)
{
    IRawElementProviderFragment* fragment = nullptr;
    if (FAILED(element->QueryInterface(IID_IRawElementProviderFragment,
                                       reinterpret_cast<void**>(&fragment))))
        return nullptr;
    return fragment;
}

IRawElementProviderSimple* simpleOf(IRawElementProviderFragment* fragment)
{
    IRawElementProviderSimple* simple = nullptr;
    if (FAILED(fragment->QueryInterface(IID_IRawElementProviderSimple,
                                        reinterpret_cast<void**>(&simple))))
        return nullptr;
    return simple;
}

// Calls visit(child) for each child of the element a screen reader finds, in order.
template <typename Visit> void forEachChild(IRawElementProviderSimple* element, Visit visit)
{
    IRawElementProviderFragment* fragment = fragmentOf(element);
    if (!fragment)
        return;
    IRawElementProviderFragment* child = nullptr;
    fragment->Navigate(NavigateDirection_FirstChild, &child);
    fragment->Release();
    while (child) {
        if (IRawElementProviderSimple* simple = simpleOf(child)) {
            visit(simple);
            simple->Release();
        }
        IRawElementProviderFragment* next = nullptr;
        child->Navigate(NavigateDirection_NextSibling, &next);
        child->Release();
        child = next;
    }
}

void recordTree(IRawElementProviderSimple* element, int depth)
{
    record(std::string(2 * depth, ' ') + described(element));
    if (depth < 4)
        forEachChild(element,
                     [depth](IRawElementProviderSimple* child) { recordTree(child, depth + 1); });
}

// The dialog around a focused element, and the texts it holds: what a screen reader reads of
// a dialog as the focus comes into it.
std::string dialogAround(IRawElementProviderSimple* element)
{
    IRawElementProviderFragment* fragment = fragmentOf(element);
    std::string said;
    while (fragment) {
        IRawElementProviderFragment* parent = nullptr;
        fragment->Navigate(NavigateDirection_Parent, &parent);
        fragment->Release();
        fragment = parent;
        IRawElementProviderSimple* ancestor = fragment ? simpleOf(fragment) : nullptr;
        if (!ancestor)
            continue;
        VARIANT dialog = property(ancestor, kIsDialog);
        if (dialog.vt == VT_BOOL && dialog.boolVal) {
            std::string texts;
            forEachChild(ancestor, [&texts](IRawElementProviderSimple* child) {
                VARIANT type = property(child, kControlType);
                if (type.vt == VT_I4 && std::string(controlTypeName(type.lVal)) == "Text")
                    texts += (texts.empty() ? "«" : " «") + textProperty(child, kName) + "»";
                VariantClear(&type);
            });
            said = " in dialog " + named(ancestor) + " saying " + texts;
            fragment->Release();
            fragment = nullptr;
        }
        VariantClear(&dialog);
        ancestor->Release();
    }
    return said;
}

std::string eventName(EVENTID id)
{
    switch (id) {
    case kFocusChanged:
        return "focus";
    case kElementSelected:
        return "selected";
    case kTextSelectionChanged:
        return "text selection";
    case kTextChanged:
        return "text changed";
    case kWindowOpened:
        return "window opened";
    case kWindowClosed:
        return "window closed";
    default:
        return "event " + std::to_string(id);
    }
}

std::string propertyName(PROPERTYID id)
{
    switch (id) {
    case kName:
        return "name";
    case kValueValue:
        return "value";
    default:
        return "property " + std::to_string(id);
    }
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple* element)
{
    record("provider:");
    if (element)
        recordTree(element, 1);
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple** host)
{
    if (host)
        *host = nullptr;
    return E_NOTIMPL; // the record needs no host providers
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple* element, EVENTID id)
{
    std::string line = eventName(id) + ": " + (element ? described(element) : "(no element)");
    if (id == kFocusChanged && element)
        line += dialogAround(element);
    record(line);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element, PROPERTYID id,
                                           VARIANT, VARIANT newValue)
{
    record(propertyName(id) + " of " + named(element) + ": " + shown(newValue));
    return S_OK;
}

// Windows 10 1709 and later; NotificationKind and NotificationProcessing as plain numbers.
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int kind, int processing,
                              BSTR text, BSTR activity)
{
    static const char* const kinds[] = {"item added", "item removed", "action completed",
                                        "action aborted", "other"};
    static const char* const processings[] = {"important, all", "important, most recent", "all",
                                              "most recent", "current then most recent"};
    const auto name = [](const char* const* names, int count, int value) {
        return value >= 0 && value < count ? std::string(names[value]) : std::to_string(value);
    };
    record("notification «" + utf8(text) + "» of " + named(element) + " (" + name(kinds, 5, kind) +
           "; " + name(processings, 5, processing) + "; activity «" + utf8(activity) + "»)");
    return S_OK;
}

} // extern "C"
