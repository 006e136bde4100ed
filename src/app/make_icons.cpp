#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "app/app_icon.h"

// Writes the program's icon in the usual sizes into a hicolor icon tree below the given folder:
// FOLDER/hicolor/NxN/apps/zorvel-configurator.png.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvel-make-icons FOLDER\n");
        return 64;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QString("%1/hicolor/%2x%2/apps").arg(argv[1]).arg(size);
        const QString file = folder + "/zorvel-configurator.png";
        if (!QDir().mkpath(folder) || !zorvel::app::AppIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "zorvel-make-icons: cannot write %s\n", qPrintable(file));
            return 73;
        }
    }
    return 0;
}
