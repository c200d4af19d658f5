/*
 * Looks Tahoma up by family name, loads two font files only if it is absent, then looks again.
 */
#include "shell/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdio>
#include <utility>

namespace {

bool knowsTahoma()
{
    return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
}

} // namespace

void ensureTahoma(const QString& wineFonts)
{
    if (knowsTahoma())
        return;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"})
        QFontDatabase::addApplicationFont(wineFonts + u'/' + QLatin1String(file));
    // This lookup is the success test: a file that failed to load raises nothing above.
    if (knowsTahoma())
        return;
    // The substitute's wider letters push captions under the fields; say why, once.
    static bool told = false;
    // exchange returns the old value, so only the first call prints.
    if (!std::exchange(told, true))
        std::fputs("gekalka: the font Tahoma is missing, so the window is drawn in a substitute "
                   "whose wider letters crowd its captions; the package fonts-wine provides "
                   "Tahoma.\n",
                   stderr);
}
