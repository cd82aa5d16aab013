#include <QCoreApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "settings/PasswordHash.h"

#include <memory>

// One Qt application object for every test; a display-backed one only where the test asks for a platform.
// Passwords set by tests are hashed at the lightest cost; the kiosk processes that tests start keep theirs.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    hallwise::PasswordHash::useLightestCost();
    std::unique_ptr<QCoreApplication> app;
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Objects released for deletion after the events of a turn go before the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
