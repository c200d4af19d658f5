#include "shell/startup.h"

#include "shell/caret_blinking.h"
#include "shell/fonts.h"
#include "shell/main_window.h"
#include "shell/message_boxes.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

void prepareApplication(QApplication& app)
{
    // The window's WM_CLASS and the desktop entry that describes it.
    QApplication::setApplicationName(QStringLiteral("gekalka"));
    QApplication::setDesktopFileName(QStringLiteral("ru.gekalka.Gekalka"));
    QApplication::setApplicationDisplayName(QStringLiteral("Гекалка"));
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    ensureTahoma();
    announceBoxesAsAlerts();
    new CaretBlinking(&app); // owned by the application
    QIcon icon;
    for (const char* file : {":/icon-16.png", ":/icon-32.png", ":/icon-48.png"})
        icon.addFile(QString::fromLatin1(file));
    app.setWindowIcon(icon);
}

int runMainWindow(QApplication& app, const std::function<void(TForm1&)>& beforeLoop)
{
    TForm1 form;
    form.show();
    form.activateWindow();
    if (beforeLoop)
        beforeLoop(form);
    return app.exec();
}
