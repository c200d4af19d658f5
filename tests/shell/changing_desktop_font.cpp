/*
 * One static font backs both sides: the theme hands Qt a pointer to it, and the setter overwrites
 * it in place before announcing a theme change.
 */
#include "changing_desktop_font.h"

#include <QFont>
#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

QFont& desktopFont()
{
    static QFont font(QStringLiteral("DejaVu Sans"), 9);
    return font;
}

class ChangingFontTheme : public QPlatformTheme {
public:
    const QFont* font(Font type) const override
    {
        // Null means the theme has no separate font for that type.
        return type == SystemFont ? &desktopFont() : nullptr;
    }
};

} // namespace

class ChangingFontThemePlugin : public QPlatformThemePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "changing_desktop_font.json")

public:
    QPlatformTheme* create(const QString& key, const QStringList&) override
    {
        return key == QLatin1String("changing-font") ? new ChangingFontTheme : nullptr;
    }
};

void setDesktopFont(const QFont& font)
{
    desktopFont() = font;
    // Delivered synchronously, so an open box can be measured as soon as this returns.
    QWindowSystemInterface::handleThemeChange<QWindowSystemInterface::SynchronousDelivery>();
}

#include "changing_desktop_font.moc"
