/*
 * Calls the scheme dark when the active window background's lightness is below half.
 */
#include "shell/platform/desktop_scheme.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

bool desktopSchemeIsDark()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Window).lightnessF() < 0.5;
}
