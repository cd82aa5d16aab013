#pragma once

namespace hallwise {

class Alerts;
class ApplicationIdentity;
class BusyView;
class ContentStore;
class Dispatcher;
class Scheduler;
class ScreenNavigator;
class ServerConnection;
class SettingsStore;

/// Everything a feature screen works with, handed to each screen's controller as one piece. Every
/// reference outlives the screens.
struct ScreenContext {
    SettingsStore& settings;
    ApplicationIdentity& identity;
    const ServerConnection& connection;
    Scheduler& scheduler;
    Dispatcher& dispatcher;
    Alerts& alerts;
    BusyView& busyView;
    const ContentStore& content;
    ScreenNavigator& navigator;
};

} // namespace hallwise
