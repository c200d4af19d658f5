#include "shell/startup.h"

#include "shell/caret_blinking.h"
#include "shell/fonts.h"
#include "shell/main_window.h"
#include "shell/message_boxes.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyleFactory>

namespace {

// The icons are PNG, which Qt reads itself. Told so, and told not to guess, the reader
// leaves the image format plugins unloaded: guessing would load every one of them to ask
// whether it knows the file, at start-up, for nothing.
QIcon windowIcon()
{
    QIcon icon;
    for (const char* file : {":/icon-16.png", ":/icon-32.png", ":/icon-48.png"}) {
        QImageReader reader(QString::fromLatin1(file), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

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
    app.setWindowIcon(windowIcon());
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
