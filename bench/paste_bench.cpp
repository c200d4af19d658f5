// How long the window takes with a megabyte pasted into edt1: the paste, the click on
// "Рассчитать" until the error box is up, the box closed until the window is active again,
// and a repaint of the window with that text. Prints the times; fails only on a hang.
// Usage: QT_QPA_PLATFORM=offscreen paste_bench [--whole-message]
//   --whole-message  also time a plain message box given the whole megabyte message, which is
//                    what the error box shortens it to avoid
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/support/form_controls.h"
#include "tests/support/pasting.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Runs action and, while it runs, closes the first modal dialog that comes up; gives the
// milliseconds from the start until the dialog was up.
qint64 untilDialog(const std::function<void()>& action)
{
    QElapsedTimer clock;
    qint64 shown = -1;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (shown < 0)
                shown = clock.elapsed();
            dialog->accept();
        }
    });
    poll.start();
    clock.start();
    action();
    return shown;
}

void paste(QLineEdit* field, const QString& text)
{
    if (!pasteInto(*field, text)) {
        std::fprintf(stderr, "%s offers no Paste\n", qPrintable(field->objectName()));
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    prepareApplication(application);
    const bool wholeMessage = argc > 1 && QString(argv[1]) == "--whole-message";
    // Only a hang fails: a minute is far beyond any plausible time.
    QTimer::singleShot(60000, &application, [] {
        std::fprintf(stderr, "no result within a minute: the window hangs\n");
        std::_Exit(1);
    });

    TForm1 form;
    if (!showActive(form))
        return 1;
    QLineEdit* consumption = edit(form, "edt1");
    const QString document = pastedDocument();
    paste(edit(form, "edt2"), kJanuaryPayment.area);
    paste(control<QComboBox>(form, "cbb2")->lineEdit(), kJanuaryPayment.tariff);

    QElapsedTimer clock;
    clock.start();
    paste(consumption, document);
    QApplication::processEvents();
    const qint64 pasted = clock.elapsed();

    auto* calculate = control<QPushButton>(form, "btn1");
    qint64 boxUp = -1;
    clock.start();
    boxUp = untilDialog([&] { QTest::mouseClick(calculate, Qt::LeftButton); });
    const qint64 boxClosed = clock.elapsed();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }, 10000))
        return 1;
    const qint64 activeAgain = clock.elapsed();

    clock.start();
    consumption->repaint();
    const qint64 fieldRepainted = clock.elapsed();
    clock.start();
    form.repaint();
    const qint64 repainted = clock.elapsed();

    std::printf("1 MB (%lld characters) pasted into edt1: %lld ms\n",
                static_cast<long long>(consumption->text().size()), static_cast<long long>(pasted));
    std::printf("click until the error box is up: %lld ms\n", static_cast<long long>(boxUp));
    std::printf("click until the box is closed: %lld ms, the window active again: %lld ms\n",
                static_cast<long long>(boxClosed), static_cast<long long>(activeAgain));
    std::printf("repaint of edt1: %lld ms, of the whole window: %lld ms\n",
                static_cast<long long>(fieldRepainted), static_cast<long long>(repainted));

    if (wholeMessage) {
        const QString message = "'" + document + "' is not a valid floating point value.";
        const qint64 whole = untilDialog([&] {
            QMessageBox box(QMessageBox::Critical, "Гекалка", message, QMessageBox::Ok, &form);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        });
        std::printf("a message box with the whole message, until it is up: %lld ms\n",
                    static_cast<long long>(whole));
    }
    return 0;
}
