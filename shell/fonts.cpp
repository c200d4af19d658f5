#include "shell/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace {

const char* const kWineTahoma[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                   "/usr/share/wine/fonts/tahomabd.ttf"};

bool knowsTahoma()
{
    return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
}

} // namespace

bool ensureTahoma()
{
    if (knowsTahoma())
        return true;
    for (const char* file : kWineTahoma)
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    return knowsTahoma();
}
