/*
 * Reads the system's high-contrast flag and colours on request, and turns the broadcast about a
 * switch into a Qt event. Nothing is cached: a window that asks for the palette while handling its
 * ThemeChange gets the state of that moment. The events come only once the filter is installed.
 */
#include "shell/platform/high_contrast.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <utility>

#include <windows.h>

namespace {

QColor systemColour(int index)
{
    const COLORREF colour = GetSysColor(index);
    // A COLORREF holds red in its lowest byte, so 0x000000FF is pure red; QColor would read that
    // number as blue, hence the channels one by one.
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

bool highContrastIsOn()
{
    // Windows wants the structure's size in cbSize before the call; a call that fails counts as
    // high contrast off.
    HIGHCONTRASTW highContrast{};
    highContrast.cbSize = sizeof highContrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0) &&
           (highContrast.dwFlags & HCF_HIGHCONTRASTON);
}

// The event is posted, not sent: the window handles it from the event loop after the filter has
// returned, and Qt deletes it. A handle that belongs to no QWidget is passed over.
class HighContrastFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        // The cast holds only for the event type checked above.
        const auto* msg = static_cast<const MSG*>(message);
        // The broadcast reaches each top-level window of the program on its own.
        if (msg->message == WM_SETTINGCHANGE && msg->wParam == SPI_SETHIGHCONTRAST)
            if (QWidget* window = QWidget::find(reinterpret_cast<WId>(msg->hwnd)))
                QCoreApplication::postEvent(window, new QEvent(QEvent::ThemeChange));
        return false; // Qt sees the message too
    }
};

} // namespace

std::optional<QPalette> highContrastColours()
{
    if (!highContrastIsOn())
        return std::nullopt;
    // Qt's own palette draws the window text on the button face, a pair the user never chose:
    // here each text keeps to its own ground.
    static constexpr std::pair<QPalette::ColorRole, int> kColours[] = {
        {QPalette::WindowText, COLOR_WINDOWTEXT}, {QPalette::Window, COLOR_WINDOW},
        {QPalette::Text, COLOR_WINDOWTEXT},       {QPalette::Base, COLOR_WINDOW},
        {QPalette::AlternateBase, COLOR_WINDOW},  {QPalette::PlaceholderText, COLOR_GRAYTEXT},
        {QPalette::ButtonText, COLOR_BTNTEXT},    {QPalette::Button, COLOR_BTNFACE},
        {QPalette::Light, COLOR_3DHIGHLIGHT},     {QPalette::BrightText, COLOR_3DHIGHLIGHT},
        {QPalette::Midlight, COLOR_3DLIGHT},      {QPalette::Mid, COLOR_3DSHADOW},
        {QPalette::Dark, COLOR_3DSHADOW},         {QPalette::Shadow, COLOR_3DDKSHADOW},
        {QPalette::Highlight, COLOR_HIGHLIGHT},   {QPalette::HighlightedText, COLOR_HIGHLIGHTTEXT},
        {QPalette::Link, COLOR_HOTLIGHT},         {QPalette::LinkVisited, COLOR_HOTLIGHT},
        {QPalette::ToolTipBase, COLOR_INFOBK},    {QPalette::ToolTipText, COLOR_INFOTEXT},
    };
    QPalette colours;
    for (const auto& [role, index] : kColours)
        colours.setColor(QPalette::All, role, systemColour(index));
    // Must follow the loop, which sets these roles for every group, Disabled included, and would
    // overwrite the grey.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, systemColour(COLOR_GRAYTEXT));
    return colours;
}

void followHighContrast(QApplication& app)
{
    static HighContrastFilter filter; // for the program's life, as the application's
    app.installNativeEventFilter(&filter);
}
