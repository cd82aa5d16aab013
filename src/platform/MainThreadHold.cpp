#include "MainThreadHold.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <vector>

namespace hallwise {

namespace {

int holdDepth = 0;
std::vector<std::function<void()>> deferred;

void releaseDeferred() {
    auto calls = std::move(deferred);
    deferred.clear();
    // Queued, so that the calls run from the main loop, not from inside the request that just ended.
    for (auto& call : calls)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [call = std::move(call)] { MainThreadHold::runOrDefer(call); },
            Qt::QueuedConnection);
}

} // namespace

MainThreadHold::Scope::Scope() {
    ++holdDepth;
}

MainThreadHold::Scope::~Scope() {
    if (--holdDepth == 0 && !deferred.empty())
        releaseDeferred();
}

bool MainThreadHold::isHeld() {
    return holdDepth > 0;
}

void MainThreadHold::runOrDefer(std::function<void()> call) {
    if (isHeld())
        deferred.push_back(std::move(call));
    else
        call();
}

} // namespace hallwise
