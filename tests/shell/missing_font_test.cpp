// Without Tahoma the window is drawn in a substitute with wider letters; the user is told
// why on standard error, once. A process of its own, so that no Tahoma is registered yet,
// under a fontconfig that knows none (see CMakeLists.txt).
#include "shell/fonts.h"

#include <QFontDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

class MissingFontTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void missingTahomaIsSaidOnce();
};

void MissingFontTest::missingTahomaIsSaidOnce()
{
    const QTemporaryDir noWineFonts;
    QVERIFY(noWineFonts.isValid());
    QTemporaryFile said;
    QVERIFY(said.open());
    std::fflush(stderr);
    const int savedError = dup(STDERR_FILENO);
    dup2(said.handle(), STDERR_FILENO);
    ensureTahoma(noWineFonts.path());
    ensureTahoma(noWineFonts.path());
    std::fflush(stderr);
    dup2(savedError, STDERR_FILENO);
    close(savedError);

    QVERIFY(!QFontDatabase::families().contains("Tahoma", Qt::CaseInsensitive));
    said.seek(0);
    const QStringList lines = QString::fromUtf8(said.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith("gekalka: ") && lines[0].contains("Tahoma") &&
                 lines[0].contains("fonts-wine"),
             qPrintable(lines[0]));
}

QTEST_MAIN(MissingFontTest)
#include "missing_font_test.moc"
