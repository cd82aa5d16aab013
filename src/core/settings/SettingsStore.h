#pragma once

#include "foundation/Value.h"
#include "settings/DefaultSecretHashes.h"
#include "settings/SettingsFile.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hallwise {

/// The user-defaults store of one data folder: a registration layer (bundle defaults, not persisted)
/// under a persistent layer kept in the folder's "settings.store". Every write reaches the disk before it
/// returns; several threads and processes may read and write at once without losing updates. The staff
/// passwords are kept only as salted hashes.
class SettingsStore {
public:
    /// Creates the folder if needed (owner-only) and loads the stored values. A damaged file is set aside;
    /// one that cannot be read is left alone and read again at the next access.
    explicit SettingsStore(const QString& dataFolder);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Adds to the registration layer (a key given again takes the new value). Secret keys are hashed
    /// once per default value: the hash is kept in the data folder (DefaultSecretHashes) for later starts.
    void registerDefaults(const Dictionary& defaults);
    Dictionary registeredDefaults() const;

    /// The persistent value, else the registered one; nothing when neither exists.
    std::optional<Value> objectForKey(std::string_view key) const;
    /// Text as it is; numbers as their decimal text and booleans as "1"/"0" (like the platform's string
    /// accessor); nothing for absent keys and other kinds.
    std::optional<std::string> stringForKey(std::string_view key) const;
    /// The integral value of a number, boolean or integer text; 0 otherwise.
    std::int64_t integerForKey(std::string_view key) const;

    /// Stores the value persistently and synchronizes. A secret key stores the hash of the value's text
    /// form. False when the file could not be read first (the change is dropped, never written over
    /// values it could not see), could not be saved (the value stays in memory and is retried by the next
    /// write or synchronize), or the value was refused (a secret without text form, a value nested deeper
    /// than SettingsFile::maxValueDepth).
    bool setObject(const Value& value, std::string_view key);
    /// setObject for several of the program's own defaults at once, in their order, with one synchronize
    /// (all or none reach the disk). A secret's hash is the one kept for that default
    /// (DefaultSecretHashes), so that writing it costs no new hash when it was prepared.
    bool writeDefaults(const Dictionary& defaults);
    /// Removes the persistent value (the registered one shows again) and synchronizes.
    bool removeObject(std::string_view key);
    /// Writes pending changes, then picks up changes other processes made. False when a write failed.
    bool synchronize();

    /// Both layers merged, as the program sees them.
    Dictionary dictionaryRepresentation() const;
    /// The persistent layer only, in stored order.
    Dictionary persistentDictionary() const;
    /// Keys of the persistent layer, in stored order.
    std::vector<std::string> keys() const;

    /// The screens' accessors: a setting as text (see stringForKey), and store-and-synchronize.
    std::optional<std::string> readSettingsData(std::string_view key) const { return stringForKey(key); }
    bool writeSettingsData(const Value& value, std::string_view key) { return setObject(value, key); }

    /// Whether the candidate is the password kept under a secret key (persistent, else registered).
    bool verifyPassword(std::string_view key, std::string_view candidate) const;
    /// The staff password keys: ConciergePassword, AdminPassword, MasterPassword.
    static bool isSecretKey(std::string_view key);

    QString filePath() const { return m_file.path(); }

private:
    using Change = std::optional<Value>; // nothing: removal

    using Hasher = std::function<std::optional<std::string>(std::string_view plain)>;

    /// The value as it is stored under the key (a secret hashed by the hasher); nothing when refused.
    static std::optional<Value> prepared(const Value& value, std::string_view key, const Hasher& hasher);
    /// Hashes a default of the key through the kept hashes of defaults.
    Hasher defaultHasher(std::string_view key) const;
    bool write(std::vector<std::pair<std::string, Change>> changes);
    bool flushLocked();
    void refreshLocked() const;
    void reloadLocked() const;
    Dictionary persistentLocked() const;
    const Value* findLocked(std::string_view key) const;
    std::vector<std::pair<std::string, Change>>::const_iterator pendingLocked(std::string_view key) const;

    mutable std::mutex m_mutex;
    mutable SettingsFile m_file;
    mutable Dictionary m_disk;                             // the file as last read or written
    std::vector<std::pair<std::string, Change>> m_pending; // changes not yet on disk, in order made
    Dictionary m_registered;
    DefaultSecretHashes m_defaultHashes;
};

} // namespace hallwise
