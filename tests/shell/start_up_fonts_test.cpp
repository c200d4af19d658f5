// The font files the calculator loads from its start to its first frame: those of the faces
// it draws in, and no other. FreeType maps each face's file into memory while Qt holds the
// face, so the process's own memory map lists the fonts loaded so far. One test in a process
// of its own, so that no earlier test has loaded a font already.
#include "window_test.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtTest>

namespace {

bool isFontFile(const QString& path)
{
    static const QStringList kinds{QStringLiteral("ttf"), QStringLiteral("ttc"),
                                   QStringLiteral("otf"), QStringLiteral("otc"),
                                   QStringLiteral("pfb"), QStringLiteral("pcf"),
                                   QStringLiteral("gz"),  QStringLiteral("woff"),
                                   QStringLiteral("woff2")};
    return kinds.contains(QFileInfo(path).suffix().toLower());
}

// The names of the font files mapped into this process, sorted, each once.
QStringList mappedFontFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("(no /proc/self/maps)")};
    QSet<QString> names;
    // "7f3c…-7f3c… r--p 00000000 08:01 1234   /usr/share/wine/fonts/tahoma.ttf"
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path < 0)
            continue;
        const QString file = QString::fromUtf8(line.mid(path));
        if (isFontFile(file))
            names.insert(QFileInfo(file).fileName());
    }
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

} // namespace

class StartUpFontsTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void loadsOnlyTheFontsItDraws();
};

void StartUpFontsTest::loadsOnlyTheFontsItDraws()
{
    m_form->grab(); // the first frame, painted in full

    // Tahoma and its bold, in which the title is drawn slanted; none of the desktop's fonts.
    QCOMPARE(mappedFontFiles().join(QStringLiteral(", ")),
             QStringLiteral("tahoma.ttf, tahomabd.ttf"));
}

QTEST_MAIN(StartUpFontsTest)
#include "start_up_fonts_test.moc"
