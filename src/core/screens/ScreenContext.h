#pragma once

namespace hallwise {

class Alerts;
class ApplicationIdentity;
class BusyView;
class Camera;
class ContentStore;
class Dispatcher;
class MemoryPictures;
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
    /// The still camera of the forms that send photos.
    Camera& camera;
    /// Where photos and fetched pictures are kept while a screen shows them (never in a file).
    MemoryPictures& pictures;
};

} // namespace hallwise
