// Qt Quick tests: the web engine must be set up before the application object exists, and the scene
// graph renders in software (on the offscreen platform and on a display alike).
#include <QCoreApplication>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

struct UiTestInit {
    UiTestInit() {
        // The web engine's sandbox refuses to run as root, as test machines often do.
        if (!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QtWebEngineQuick::initialize();
    }
};

const UiTestInit init;

} // namespace

// Under the address sanitizer: the web engine (Chromium) frees with its own allocator sizes, and Qt Quick's
// software renderer keeps textures in caches it never frees at exit. Both are third-party and would fail
// every Qt Quick test; memory errors in our code are still caught.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0:detect_leaks=0";
}
