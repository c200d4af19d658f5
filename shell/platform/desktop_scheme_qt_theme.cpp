/*
 * Asks Qt's platform theme for its appearance at each call; without a theme the answer is false.
 */
#include "shell/platform/desktop_scheme.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

bool desktopSchemeIsDark()
{
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    return theme && theme->appearance() == QPlatformTheme::Appearance::Dark;
}
