#pragma once

#include "FakeCamera.h"
#include "KioskStores.h"
#include "ManualDispatcher.h"
#include "ManualScheduler.h"
#include "RecordingAlerts.h"
#include "RecordingBusyView.h"
#include "RecordingNavigator.h"
#include "RecordingTransport.h"
#include "content/MemoryPictures.h"
#include "net/ServerConnection.h"
#include "screens/ScreenContext.h"

namespace hallwise::test {

/// Everything a feature screen's controller needs, over fakes: stores on a temporary folder, a manual
/// clock and dispatcher, recorded alerts, busy view and navigation, and a transport answered from a queue.
/// Host roles point at https://<role>.example/site.
struct ScreenFixture : KioskStores {
    ScreenFixture();

    ManualScheduler scheduler;
    ManualDispatcher dispatcher;
    RecordingAlerts alerts;
    RecordingBusyView busyView;
    RecordingNavigator navigator;
    RecordingTransport transport;
    ServerConnection connection{transport, hosts()};
    FakeCamera camera;
    MemoryPictures pictures;
    ScreenContext context{settings, identity, connection, scheduler, dispatcher, alerts,
                          busyView, content,  navigator,  camera,    pictures};
};

} // namespace hallwise::test
