// The kiosk's process entry: options, the application object and the application delegate.
#include "KioskOptions.h"
#include "PortivaAppDelegate.h"
#include "QuitOnSignals.h"
#include "UiTypes.h"

#include <QGuiApplication>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cstdio>
#include <unistd.h>

using namespace hallwise;

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    auto options = KioskOptions::parse(arguments, error);
    if (!options) {
        std::fprintf(stderr, "hallwise: %s\n%s", qPrintable(error), qPrintable(KioskOptions::usage()));
        return 2;
    }
    if (options->help) {
        std::fputs(qPrintable(KioskOptions::usage()), stdout);
        return 0;
    }

    // The web engine's sandbox cannot run as root; a kiosk account should not be root in the first place.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        std::fputs("hallwise: running as root, the web pages run without their sandbox\n", stderr);
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // The on-screen keyboard is the kiosk's only keyboard.
    qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("Hallwise");
    QGuiApplication::setOrganizationName("Hallwise");
    UiTypes::registerAll();

    QuitOnSignals quitOnSignals;
    PortivaAppDelegate delegate(*options);
    if (!delegate.didFinishLaunchingWithOptions(error)) {
        std::fprintf(stderr, "hallwise: %s\n", qPrintable(error));
        return 1;
    }
    return QGuiApplication::exec();
}
