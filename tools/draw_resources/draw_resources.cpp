// Draws the emblem and the window icons of the calculator into the resources folder.
#include "emblem.h"
#include "icon.h"
#include "jpeg_writer.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

constexpr int emblemQuality = 90;
constexpr int emblemDotsPerInch = 96;
constexpr int iconSizes[] = {16, 32, 48, 64, 128, 256};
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

    for (const int size : iconSizes) {
        const QString name = QStringLiteral("icon-%1.png").arg(size);
        if (!drawHouseIcon(size).save(dir.filePath(name), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
