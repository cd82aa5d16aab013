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
