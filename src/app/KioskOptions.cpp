/*
 * Parses the kiosk's command line into KioskOptions in one pass over the arguments. Flags are set
 * where they appear, and options that need a value take the next argument as that value. The first
 * unknown option or missing value ends the parse with a message. usage returns the help text for
 * the same options.
 */
#include "KioskOptions.h"

namespace hallwise {

namespace {

// The value after an option that takes one; false when it is missing.
bool takeValue(const QStringList& arguments, qsizetype& i, QString& value, QString& error) {
    // A value is missing when the option comes last or the next argument starts with "--", so
    // "--site --demo" fails with "--site needs a value" and never reads "--demo" as the file name.
    if (i + 1 >= arguments.size() || arguments[i + 1].startsWith("--")) {
        error = arguments[i] + " needs a value";
        return false;
    }
    // Advancing the caller's index here makes its loop skip the value, so "--data-dir /d" uses up
    // two arguments.
    value = arguments[++i];
    return true;
}

} // namespace

std::optional<KioskOptions> KioskOptions::parse(const QStringList& arguments, QString& error) {
    KioskOptions options;
    // Index 0 is the program's name. A repeated option overwrites the earlier one, so "--site a
    // --site b" leaves "b".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--kiosk")
            options.kiosk = true;
        else if (argument == "--demo")
            options.demo = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument == "--data-dir") {
            if (!takeValue(arguments, i, options.dataDir, error))
                return std::nullopt;
        } else if (argument == "--site") {
            if (!takeValue(arguments, i, options.siteFile, error))
                return std::nullopt;
        } else if (argument == "--camera-picture") {
            if (!takeValue(arguments, i, options.cameraPicture, error))
                return std::nullopt;
        } else {
            // Anything unrecognised, including a stray value such as "x", ends the parse, and
            // nothing after it is read.
            error = "unknown option " + argument;
            return std::nullopt;
        }
    }
    // "--help" only sets the flag and does not stop the parse, so a wrong argument after it still
    // fails.
    return options;
}

QString KioskOptions::usage() {
    return QStringLiteral(
        "usage: hallwise [--kiosk] [--data-dir DIR] [--site FILE] [--demo] [--camera-picture FILE] [--help]\n"
        "  --kiosk          full screen, the 1024 x 768 screen scaled to fit and letterboxed\n"
        "  --data-dir DIR   the device's data folder (settings, pictures, device identifier)\n"
        "  --site FILE      a JSON object of host settings to store first (as hallwise-services\n"
        "                   --print-site writes it)\n"
        "  --demo           start hallwise-services with its demo site on loopback and use it; without\n"
        "                   --data-dir the device starts fresh in a temporary folder\n"
        "  --camera-picture FILE\n"
        "                   the camera photographs this picture (PNG or JPEG) instead of the device's\n"
        "                   camera, for machines without one\n"
        "  --help           this text\n");
}

} // namespace hallwise
