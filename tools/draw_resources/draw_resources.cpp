// Draws the emblem and the window icons of the calculator into the resources folder.
#include "emblem.h"
#include "icon.h"
#include "icon_file.h"
#include "jpeg_writer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

constexpr int emblemQuality = 90;
constexpr int emblemDotsPerInch = 96;
constexpr int iconSizes[] = {16, 32, 48, 64, 128, 256};
// The window's own icons. The program reads them as bare RGBA pixels: decoding a PNG would
// have Qt's image reader look through every image format plugin at start-up. The same sizes
// make the Windows program's icon, which Explorer, the Start menu and the taskbar show.
constexpr int windowIconSizes[] = {16, 32, 48};
const char defaultFont[] = "/usr/share/wine/fonts/tahomabd.ttf";

void printUsage()
{
    std::fprintf(stderr,
                 "usage: draw_resources [--font FILE] [--preview FILE] OUTPUT_DIR\n"
                 "  --font FILE     Tahoma Bold to letter the emblem with (default %s)\n"
                 "  --preview FILE  also save the emblem before JPEG compression as FILE "
                 "(PNG)\n",
                 defaultFont);
}

bool writeRgba(const QImage& image, const QString& path)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const char*>(pixels.constScanLine(y));
        if (file.write(row, qint64{pixels.width()} * 4) != qint64{pixels.width()} * 4)
            return false;
    }
    return file.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    // Fonts need a QGuiApplication, but no screen is needed to draw into images.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString outputDir;
    QString fontPath = QString::fromLatin1(defaultFont);
    QString previewPath;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--font") && i + 1 < args.size()) {
            fontPath = args[++i];
        } else if (args[i] == QLatin1String("--preview") && i + 1 < args.size()) {
            previewPath = args[++i];
        } else if (!args[i].startsWith(QLatin1Char('-')) && outputDir.isEmpty()) {
            outputDir = args[i];
        } else {
            printUsage();
            return 2;
        }
    }
    if (outputDir.isEmpty()) {
        printUsage();
        return 2;
    }
    const QDir dir(outputDir);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outputDir));
        return 1;
    }

    const QImage emblem = drawEmblem(fontPath);
    if (emblem.isNull())
        return 1;
    if (!writeJpeg(emblem, dir.filePath(QStringLiteral("emblem.jpg")), emblemQuality,
                   emblemDotsPerInch)) {
        return 1;
    }
    if (!previewPath.isEmpty() && !emblem.save(previewPath, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(previewPath));
        return 1;
    }

    QList<QImage> windowIcons;
    for (const int size : iconSizes) {
        const QImage icon = drawHouseIcon(size);
        const QString name = QStringLiteral("icon-%1.png").arg(size);
        if (!icon.save(dir.filePath(name), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        if (std::find(std::begin(windowIconSizes), std::end(windowIconSizes), size) ==
            std::end(windowIconSizes))
            continue;
        const QString raw = QStringLiteral("icon-%1.rgba").arg(size);
        if (!writeRgba(icon, dir.filePath(raw))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(raw));
            return 1;
        }
        windowIcons.append(icon);
    }
    if (!writeIconFile(windowIcons, dir.filePath(QStringLiteral("icon.ico"))))
        return 1;
    return 0;
}
