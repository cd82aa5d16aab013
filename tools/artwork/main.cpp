// Draws the kiosk's artwork into the folder given as the only argument.
#include "ArtworkCatalog.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace hallwise;

namespace {

int drawAll(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "hallwise-artwork: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    const QDir target(folder);
    int failures = 0;
    for (const ArtworkEntry& entry : ArtworkCatalog::entries()) {
        if (!ArtworkCatalog::render(entry).save(target.filePath(entry.name), "PNG")) {
            std::fprintf(stderr, "hallwise-artwork: cannot write %s\n",
                         qPrintable(target.filePath(entry.name)));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Painting needs no display: use the offscreen platform unless the caller chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2 || arguments.at(1).isEmpty() || arguments.at(1).startsWith('-')) {
        std::fprintf(stderr, "usage: hallwise-artwork OUTPUT_DIR\n");
        return 2;
    }
    return drawAll(arguments.at(1));
}
