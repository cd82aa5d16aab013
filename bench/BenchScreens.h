#pragma once

// What a benchmark needs to run a screen's controller whole on the real platform: a settings store and
// content store in a folder, a transport that answers from memory at once, background work run on the
// calling thread (so that one poll is one call; stores keep their own background queues), and alerts,
// busy view, navigation and camera that show nothing.

#include "NoCamera.h"
#include "QtDispatcher.h"
#include "QtImageCodec.h"
#include "QtScheduler.h"
#include "content/ContentStore.h"
#include "content/MemoryPictures.h"
#include "net/ServerConnection.h"
#include "net/Transport.h"
#include "runtime/Alerts.h"
#include "runtime/BusyView.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsStore.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace hallwise::bench {

/// Answers every request at once with the body `answer` gives for it.
class AnsweringTransport : public Transport {
public:
    std::function<std::string(const TransportRequest& request)> answer;

    TransportResult send(const TransportRequest& request) override {
        HttpAnswer reply;
        reply.status = 200;
        reply.body = answer(request);
        return reply;
    }
};

class InlineDispatcher : public QtDispatcher {
public:
    void runOnMain(Task task) override { task(); }
    void runInBackground(Task task) override { task(); }
};

class SilentAlerts : public Alerts {
public:
    void show(AlertRequest) override {}
    void dismissAll() override {}
};

class SilentBusyView : public BusyView {
public:
    void show(const QString&) override {}
    void hide() override {}
};

class NoNavigator : public ScreenNavigator {
public:
    bool showScreen(std::string_view, const Value&) override { return false; }
    void hideScreen(std::string_view) override {}
};

/// A screen context over the real stores in `folder`, its hosts answered by `transport`.
class BenchScreens {
public:
    explicit BenchScreens(const QString& folder)
        : settings(folder)
        , identity(settings, folder)
        , content(folder + "/Documents", codec)
        , connection(transport, HostDirectory([](std::string_view) {
                         return std::optional<std::string>("http://hotel.invalid");
                     })) {}

    SettingsStore settings;
    ApplicationIdentity identity;
    QtImageCodec codec;
    ContentStore content;
    AnsweringTransport transport;
    ServerConnection connection;
    QtScheduler scheduler;
    InlineDispatcher dispatcher;
    SilentAlerts alerts;
    SilentBusyView busyView;
    NoNavigator navigator;
    NoCamera camera;
    MemoryPictures pictures;
    ScreenContext context{settings, identity, connection, scheduler, dispatcher, alerts,
                          busyView, content,  navigator,  camera,    pictures};
};

} // namespace hallwise::bench
