// Qt Quick tests: the web engine must be set up before the application object exists, and the scene
// graph renders in software on the offscreen platform.
#include <QCoreApplication>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

struct UiTestInit {
    UiTestInit() {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QtWebEngineQuick::initialize();
    }
};

const UiTestInit init;

} // namespace
