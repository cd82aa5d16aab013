/*
 * Keeps settings in a file shared between processes, layered over registered defaults. A lookup
 * sees pending changes first, then the file's view as last read, then the defaults. Reads reload
 * the file when it changed on disk, and every write is flushed at once under the folder's lock.
 * Values of secret keys are replaced by password hashes before they are kept anywhere. One mutex
 * guards the views; the helpers ending in Locked expect it to be held.
 */
#include "foundation/SettingsStore.h"

#include "foundation/FileLock.h"
#include "foundation/OwnerOnly.h"
#include "foundation/PasswordHash.h"
#include "foundation/SettingsKeys.h"
#include "foundation/SettingsLog.h"
#include "foundation/ValueArchive.h"

#include <algorithm>

namespace hallwise {

namespace {

// What a secret key keeps: a hash of the value's text form, made by the given hasher. Never logs the value.
template <typename Hasher>
std::optional<Value> hashedSecret(const Value& value, std::string_view key, const Hasher& hasher) {
    // The hashed text is the value's description, so the number 1234 and the string "1234" verify
    // against the same candidate. Containers and bytes have no description and are refused.
    const auto plain = value.description();
    if (!plain) {
        qCWarning(lcSettings) << "refusing a value without text form for" << QByteArrayView(key);
        return std::nullopt;
    }
    auto hash = hasher(*plain);
    if (!hash) {
        qCWarning(lcSettings) << "cannot hash the value for" << QByteArrayView(key);
        return std::nullopt;
    }
    return Value(std::move(*hash));
}

// A present change stores the value and an absent one deletes the key, so a removal can wait in
// m_pending just like a write.
void apply(Dictionary& values, const std::string& key, const std::optional<Value>& change) {
    if (change)
        values.insert(key, *change);
    else
        values.remove(key);
}

} // namespace

SettingsStore::SettingsStore(const QString& dataFolder)
    : m_file(dataFolder)
    , m_registeredHashes(dataFolder) {
    if (!OwnerOnly::makeFolder(dataFolder))
        qCWarning(lcSettings) << "cannot create data folder" << dataFolder;
    std::lock_guard lock(m_mutex);
    reloadLocked();
}

bool SettingsStore::isSecretKey(std::string_view key) {
    return std::find(SettingsKeys::secretKeys.begin(), SettingsKeys::secretKeys.end(), key) !=
           SettingsKeys::secretKeys.end();
}

void SettingsStore::registerDefaults(const Dictionary& defaults) {
    Dictionary prepared;
    for (const auto& [key, value] : defaults) {
        if (!isSecretKey(key)) {
            prepared.insert(key, value);
        } else if (auto hashed = hashedSecret(value, key, [&](const std::string& plain) {
                       return m_registeredHashes.hashFor(key, plain);
                   })) {
            prepared.insert(key, std::move(*hashed));
        }
    }
    std::lock_guard lock(m_mutex);
    for (auto& [key, value] : prepared)
        m_registered.insert(key, std::move(value));
}

Dictionary SettingsStore::registeredDefaults() const {
    std::lock_guard lock(m_mutex);
    return m_registered;
}

std::optional<Value> SettingsStore::objectForKey(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    refreshLocked();
    const Value* value = findLocked(key);
    return value ? std::optional<Value>(*value) : std::nullopt;
}

std::optional<std::string> SettingsStore::stringForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value ? value->description() : std::nullopt;
}

std::int64_t SettingsStore::integerForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    // Returns 0 both for a missing key and for a value that is not a whole number, such as "12A"
    // or 1.5.
    return value ? value->integer().value_or(0) : 0;
}

bool SettingsStore::setObject(const Value& value, std::string_view key) {
    if (!ValueArchive::fitsDepth(value, SettingsFile::maxValueDepth)) {
        qCWarning(lcSettings) << "refusing a value nested too deeply for" << QByteArrayView(key);
        return false;
    }
    if (!isSecretKey(key))
        return write(key, value);
    auto hashed = hashedSecret(value, key, PasswordHash::hash); // before locking: it takes a while
    return hashed && write(key, std::move(hashed));
}

bool SettingsStore::removeObject(std::string_view key) {
    return write(key, std::nullopt);
}

bool SettingsStore::write(std::string_view key, Change change) {
    std::lock_guard lock(m_mutex);
    // A newer change to the same key replaces the waiting one, so only the latest value per key is
    // flushed.
    m_pending.insert_or_assign(std::string(key), std::move(change));
    return flushLocked();
}

bool SettingsStore::synchronize() {
    std::lock_guard lock(m_mutex);
    // With nothing waiting, this only picks up changes made by other processes.
    if (!m_pending.empty())
        return flushLocked();
    refreshLocked();
    return true;
}

// Read-modify-write under the folder lock: the file is always re-read first, so changes other processes
// made in between are kept. Without the lock or that read the changes are refused, not kept for later:
// they were made against a view that may lack what the file holds (a default written because its key
// looked absent would later replace the stored value).
bool SettingsStore::flushLocked() {
    FileLock folderLock(m_file.lockPath());
    std::optional<Dictionary> disk;
    if (folderLock.isLocked())
        disk = m_file.load();
    // Dropping the pending changes makes a failed lock or read a refusal, and lookups see the
    // file's view again.
    if (!disk) {
        m_pending.clear();
        return false;
    }
    Dictionary values = *disk;
    for (const auto& [key, change] : m_pending)
        apply(values, key, change);
    // When saving fails, the file's current contents still become the view. The changes stay
    // pending, so the next write or synchronize retries them on top of a fresh read.
    if (!m_file.save(values)) {
        m_disk = std::move(*disk);
        return false;
    }
    m_disk = std::move(values);
    m_pending.clear();
    return true;
}

void SettingsStore::refreshLocked() const {
    if (m_file.changedOnDisk())
        reloadLocked();
}

// Keeps the last view when the file cannot be read; the next access tries again.
void SettingsStore::reloadLocked() const {
    FileLock folderLock(m_file.lockPath());
    if (auto values = m_file.load())
        m_disk = std::move(*values);
}

const Value* SettingsStore::findLocked(std::string_view key) const {
    if (auto pending = m_pending.find(key); pending != m_pending.end())
        return pending->second ? &*pending->second : nullptr;
    if (const Value* stored = m_disk.find(key))
        return stored;
    return m_registered.find(key);
}

Dictionary SettingsStore::persistentLocked() const {
    Dictionary values = m_disk;
    for (const auto& [key, change] : m_pending)
        apply(values, key, change);
    return values;
}

Dictionary SettingsStore::dictionaryRepresentation() const {
    std::lock_guard lock(m_mutex);
    refreshLocked();
    // Registered defaults form the base; file values and pending changes override them key by key.
    Dictionary merged = m_registered;
    for (const auto& [key, value] : persistentLocked())
        merged.insert(key, value);
    return merged;
}

Dictionary SettingsStore::persistentDictionary() const {
    std::lock_guard lock(m_mutex);
    refreshLocked();
    return persistentLocked();
}

// Lists only keys in the file or pending; registered defaults are not included.
std::vector<std::string> SettingsStore::keys() const {
    return persistentDictionary().keys();
}

bool SettingsStore::verifyPassword(std::string_view key, std::string_view candidate) const {
    if (!isSecretKey(key))
        return false;
    const auto stored = objectForKey(key);
    // Only a string can hold a hash, so any other value or a missing key fails. A registered
    // default's hash serves as well as a stored one.
    const std::string* hash = stored ? stored->asString() : nullptr;
    return hash && PasswordHash::verify(*hash, candidate);
}

} // namespace hallwise
