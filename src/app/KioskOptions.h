#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace hallwise {

/// The kiosk's command line.
struct KioskOptions {
    /// Full screen, the canvas scaled to fit the display and letterboxed; windowed otherwise.
    bool kiosk = false;
    /// The data folder; empty: the platform's application data folder (or a fresh one with --demo).
    QString dataDir;
    /// A JSON object of host-role settings to store before the start.
    QString siteFile;
    /// Start the services simulator with its demo site and point the kiosk at it.
    bool demo = false;
    /// A picture file the camera photographs, for machines without a camera; empty: the device's camera.
    QString cameraPicture;
    bool help = false;

    /// The options, or nothing with a message in `error` when the command line is wrong.
    static std::optional<KioskOptions> parse(const QStringList& arguments, QString& error);
    static QString usage();
};

} // namespace hallwise
