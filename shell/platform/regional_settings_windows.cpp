#include "shell/platform/regional_settings.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QWidget>

#include <windows.h>

namespace {

// WM_SETTINGCHANGE names what changed in lParam, "intl" for the regional settings.
class RegionalSettingsFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            lstrcmpW(reinterpret_cast<LPCWSTR>(msg->lParam), L"intl") == 0)
            // To every top-level window: on Windows the application passes on no LocaleChange
            // (it leaves that to a handler of this message that Qt 6 no longer has).
            for (QWidget* window : QApplication::topLevelWidgets())
                QCoreApplication::postEvent(window, new QEvent(QEvent::LocaleChange));
        return false; // Qt sees the message too
    }
};

} // namespace

void followRegionalSettings(QApplication& app)
{
    static RegionalSettingsFilter filter; // for the program's life, as the application's
    app.installNativeEventFilter(&filter);
}
