#pragma once

#include <QString>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

class ApplicationBundle;
class SettingsStore;

/// The identity accessors of the application: the device identifier (made once per data folder and kept
/// in its "device-id" file), the site identifier `MenuName` and the three content update times.
class ApplicationIdentity {
public:
    static constexpr const char* deviceIdFileName = "device-id";

    ApplicationIdentity(SettingsStore& store, QString dataFolder);

    /// A random UUID made at the first call on this data folder and the same ever after (also when
    /// several processes start at once).
    std::string getDeviceID() const;

    /// The stored update times as integers; 0 when absent.
    std::int64_t getMainMenuUpdateTime() const;
    std::int64_t getSettingsUpdateTime() const;
    std::int64_t getFoodMenuUpdateTime() const;
    /// The stored update times' text forms (a number's decimal text, e.g. "0"); "0" when absent.
    std::string getMainMenuUpdateTimeString() const;
    std::string getSettingsUpdateTimeString() const;
    std::string getFoodMenuUpdateTimeString() const;
    /// The stored site identifier; nothing when absent.
    std::optional<std::string> getMenuName() const;

    /// The main menu's start-up keys: `MenuName` from the package's HotelName and the three update times
    /// as the number 0, each only when absent; then synchronizes.
    void setupMainMenuKeys(const ApplicationBundle& bundle);

private:
    std::string updateTimeText(std::string_view key) const;
    std::string loadOrCreateDeviceID() const;

    SettingsStore& m_store;
    QString m_dataFolder;
    mutable std::mutex m_mutex;
    mutable std::string m_deviceId;
};

} // namespace hallwise
