// The program's start-up and event loop end with exit code 0 however the window is closed.
// Run with "button" (a click on "Выход") or "close-request" (the window system's close, as
// the close box and Alt+F4 send it).
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    const bool byButton = argc > 1 && std::strcmp(argv[1], "button") == 0;
    QApplication app(argc, argv);
    prepareApplication(app);
    bool closedVisibly = false;
    // A hang is a failure too: give up after ten seconds with a code that says so.
    QTimer::singleShot(10000, &app, [] { std::_Exit(3); });
    const int code = runMainWindow(app, [&](TForm1& form) {
        QTimer::singleShot(0, &form, [&] {
            if (!QTest::qWaitForWindowExposed(&form))
                std::_Exit(4);
            QObject::connect(&app, &QGuiApplication::lastWindowClosed, &form,
                             [&] { closedVisibly = !form.isVisible(); });
            if (byButton)
                QTest::mouseClick(form.findChild<QPushButton*>("btn2"), Qt::LeftButton);
            else
                form.windowHandle()->close();
        });
    });
    std::printf("exit code %d, window closed: %s\n", code, closedVisibly ? "yes" : "no");
    return code == 0 && closedVisibly ? 0 : 1;
}
