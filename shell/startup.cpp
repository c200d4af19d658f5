#include "shell/startup.h"

#include "shell/controls/caret_blinking.h"
#include "shell/fonts.h"
#include "shell/main_window.h"
#include "shell/message_boxes.h"
#include "shell/platform/high_contrast.h"
#include "shell/platform/regional_settings.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QResource>
#include <QStyleFactory>
#include <QTranslator>

namespace {

// The window's icons are kept as bare RGBA pixels, row by row, beside the PNG files the
// desktop gets. Any image file, a PNG too, would go through Qt's image reader, which looks
// through every image format plugin installed before it reads a byte: the PNG icons cost
// some 2.6 % more instructions to the first frame. The pixels are stored uncompressed and
// read in place; stored compressed, they are unpacked first.
QIcon windowIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        const QString name = QStringLiteral(":/icon-%1.rgba").arg(size);
        const QByteArray pixels = QResource(name).uncompressedData();
        const qsizetype rowBytes = qsizetype{size} * 4;
        if (pixels.size() != rowBytes * size) {
            qWarning("gekalka: %s holds %lld bytes, not %d x %d RGBA pixels; the icon goes "
                     "without that size",
                     qPrintable(name), static_cast<long long>(pixels.size()), size, size);
            continue;
        }
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size, rowBytes,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// Qt's own texts, such as the fields' context menus, in Russian as every text on screen is,
// whatever the regional format or language of the session: Qt's translations installed on the
// system, or else those built into the program (the Windows build carries them). Without
// either they stay English.
void installRussianQtTexts(QApplication& app)
{
    auto* qtTexts = new QTranslator(&app);
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/translations")}) {
        if (qtTexts->load(QStringLiteral("qtbase_ru"), folder)) {
            QCoreApplication::installTranslator(qtTexts);
            return;
        }
    }
    delete qtTexts;
}

} // namespace

void prepareApplication(QApplication& app)
{
    // The window's WM_CLASS and the desktop entry that describes it.
    QApplication::setApplicationName(QStringLiteral("gekalka"));
    QApplication::setDesktopFileName(QStringLiteral("ru.gekalka.Gekalka"));
    QApplication::setApplicationDisplayName(QStringLiteral("Гекалка"));
    installRussianQtTexts(app);
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    ensureTahoma();
    followRegionalSettings(app);
    followHighContrast(app);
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
