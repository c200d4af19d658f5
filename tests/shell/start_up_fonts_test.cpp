// The fonts the calculator asks Qt for from its start to its first frame: those it draws in,
// and no other. Each font asked for the first time is looked up in the font database and
// loaded; Qt's font-matching log names every such request. One test in a process of its own,
// so that no earlier test has loaded a font already.
#include "form_controls.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QtTest>

namespace {

QStringList requests;
QtMessageHandler passOn = nullptr;

// "QFontDatabasePrivate::match\n  request:\n    family: Tahoma [-- any --], script: 2\n ...
//  weight: 400, style: 0\n ... pixelSize: 27\n ..." becomes "Tahoma 27 px, weight 400, style 0".
void collectRequests(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (qstrcmp(context.category, "qt.text.font.match") != 0) {
        passOn(type, context, message);
        return;
    }
    static const QRegularExpression request(
        QStringLiteral(R"(family: (.*?) \[.*\n.*\n\s*weight: (\d+), style: (\d+)\n.*\n)"
                       R"(\s*pixelSize: ([\d.]+))"));
    const QRegularExpressionMatch match = request.match(message);
    if (!match.hasMatch())
        return;
    const QString font =
        QStringLiteral("%1 %2 px, weight %3, style %4")
            .arg(match.captured(1), match.captured(4), match.captured(2), match.captured(3));
    if (!requests.contains(font))
        requests.append(font);
}

} // namespace

class StartUpFontsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void asksOnlyForTheFontsItDraws();
};

void StartUpFontsTest::asksOnlyForTheFontsItDraws()
{
    passOn = qInstallMessageHandler(collectRequests);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));

    prepareApplication(*qobject_cast<QApplication*>(qApp));
    TForm1 form;
    QVERIFY(showActive(form));
    form.grab(); // the first frame, painted in full

    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(passOn);
    requests.sort();
    // The captions and fields at 27 px, the title in bold italic, the month's and tariff's
    // boxes and captions at 20 and 19 px.
    const QStringList drawn{QStringLiteral("Tahoma 19 px, weight 400, style 0"),
                            QStringLiteral("Tahoma 20 px, weight 400, style 0"),
                            QStringLiteral("Tahoma 27 px, weight 400, style 0"),
                            QStringLiteral("Tahoma 27 px, weight 700, style 1")};
    QCOMPARE(requests.join(QStringLiteral("; ")), drawn.join(QStringLiteral("; ")));
}

QTEST_MAIN(StartUpFontsTest)
#include "start_up_fonts_test.moc"
