#include "shell/platform/error_sound.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <windows.h>

namespace {

// Qt takes an update handler as a plain function, so what it needs to know lives here, and
// only while a box is being shown: the box, and the handler there was before.
const QObject* g_soundedBox = nullptr;
QAccessible::UpdateHandler g_earlierHandler = nullptr;

// Hands every event on as Qt would have, to the earlier handler or else to the platform's
// bridge, all but the sounded box's alert. Qt calls a handler only while a screen reader
// listens; before that the bridge plays no sound.
void passOnAllButTheBoxsAlert(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Alert && event->object() == g_soundedBox)
        return;
    if (g_earlierHandler)
        g_earlierHandler(event);
    else if (QPlatformAccessibility* bridge =
                 QGuiApplicationPrivate::platformIntegration()->accessibility())
        bridge->notifyAccessibilityUpdate(event);
}

} // namespace

void showWithErrorSound(QWidget& box, const std::function<void()>& show)
{
    MessageBeep(MB_ICONHAND);
    g_soundedBox = &box;
    g_earlierHandler = QAccessible::installUpdateHandler(passOnAllButTheBoxsAlert);
    const auto restore = qScopeGuard([] {
        QAccessible::installUpdateHandler(g_earlierHandler);
        g_earlierHandler = nullptr;
        g_soundedBox = nullptr;
    });
    show();
}
