#pragma once

#include "KioskStores.h"
#include "ManualScheduler.h"
#include "QtPdfPageWriter.h"
#include "RecordingAlerts.h"
#include "RecordingTransport.h"
#include "menu/PopViewController.h"
#include "net/ServerConnection.h"

namespace hallwise::test {

/// A content page viewer over a kiosk's stores: a manual clock, a recording transport and recorded
/// alerts, a real PDF writer. Test fixtures derive from it.
struct PopViewParts : KioskStores {
    ManualScheduler scheduler;
    RecordingTransport transport;
    ServerConnection connection{transport, hosts()};
    QtPdfPageWriter pdfWriter;
    RecordingAlerts alerts;
    ContentStore webpages = content.webpagesStore();
    PopViewController controller{{scheduler, settings, webpages, bundle, identity, connection, pdfWriter,
                                  dir.temporaryPath(), &alerts}};
};

} // namespace hallwise::test
