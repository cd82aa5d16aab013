/*
 * Implements the two-layer settings store: registered defaults held in memory, under a persistent
 * layer kept in one file. Every write is queued in m_pending and flushed at once under the folder
 * lock, re-reading the file first and applying the queue to it. Reads first reload m_disk when the
 * file has changed, then look in the pending changes, the disk view and the registered defaults,
 * in that order. Secret keys pass through prepared, which checks nesting depth and swaps the value
 * for a hash, before any write or registration. All shared members are touched only while m_mutex
 * is held; the functions named ...Locked expect the caller to hold it.
 */
#include "settings/SettingsStore.h"

#include "foundation/FileLock.h"
#include "foundation/OwnerOnly.h"
#include "foundation/ValueArchive.h"
#include "settings/PasswordHash.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsLog.h"

#include <algorithm>

namespace hallwise {

namespace {

// A present change sets the key; nothing means removal. Both flushing and persistentLocked go
// through this, so the in-memory view and the written file agree.
void apply(Dictionary& values, const std::string& key, const std::optional<Value>& change) {
    if (change)
        values.insert(key, *change);
    else
        values.remove(key);
}

} // namespace

SettingsStore::SettingsStore(const QString& dataFolder)
    : m_file(dataFolder)
    , m_defaultHashes(dataFolder) {
    // A folder that cannot be made is only logged; the load below still runs and simply finds
    // nothing.
    if (!OwnerOnly::makeFolder(dataFolder))
        qCWarning(lcSettings) << "cannot create data folder" << dataFolder;
    std::lock_guard lock(m_mutex);
    reloadLocked();
}

// Linear search over the three staff password keys.
bool SettingsStore::isSecretKey(std::string_view key) {
    return std::find(SettingsKeys::secretKeys.begin(), SettingsKeys::secretKeys.end(), key) !=
           SettingsKeys::secretKeys.end();
}

void SettingsStore::registerDefaults(const Dictionary& defaults) {
    // Values are prepared before the lock is taken because hashing is slow. A refused default is
    // skipped and the rest are still registered, unlike writeDefaults.
    Dictionary registered;
    for (const auto& [key, value] : defaults) {
        if (auto stored = prepared(value, key, defaultHasher(key)))
            registered.insert(key, std::move(*stored));
    }
    std::lock_guard lock(m_mutex);
    for (auto& [key, value] : registered)
        m_registered.insert(key, std::move(value));
}

Dictionary SettingsStore::registeredDefaults() const {
    std::lock_guard lock(m_mutex);
    return m_registered;
}

std::optional<Value> SettingsStore::objectForKey(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    // Picks up writes other processes made since the last read.
    refreshLocked();
    const Value* value = findLocked(key);
    return value ? std::optional<Value>(*value) : std::nullopt;
}

std::optional<std::string> SettingsStore::stringForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    // Text form of the value; nothing for kinds that have none.
    return value ? value->description() : std::nullopt;
}

std::int64_t SettingsStore::integerForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    // Absent keys and values without an integral form both give 0.
    return value ? value->integer().value_or(0) : 0;
}

bool SettingsStore::setObject(const Value& value, std::string_view key) {
    auto stored = prepared(value, key, PasswordHash::hash); // before locking: hashing takes a while
    return stored && write({{std::string(key), std::move(stored)}});
}

// All or nothing: one refused value returns false before anything is queued, so none of the
// defaults reach the disk.
bool SettingsStore::writeDefaults(const Dictionary& defaults) {
    std::vector<std::pair<std::string, Change>> changes;
    for (const auto& [key, value] : defaults) {
        auto stored = prepared(value, key, defaultHasher(key));
        if (!stored)
            return false;
        changes.emplace_back(key, std::move(stored));
    }
    return write(std::move(changes));
}

SettingsStore::Hasher SettingsStore::defaultHasher(std::string_view key) const {
    // The key is copied into the closure because the caller's view may not outlive it; the closure
    // holds this, so it must not outlive the store.
    return [this, key = std::string(key)](std::string_view plain) {
        return m_defaultHashes.hashFor(key, plain);
    };
}

// A secret is kept as the hash of its text form; the value itself is never logged.
std::optional<Value> SettingsStore::prepared(const Value& value, std::string_view key, const Hasher& hasher) {
    // Checked for every key, secret or not, so that nothing the file cannot keep is ever queued.
    if (!ValueArchive::fitsDepth(value, SettingsFile::maxValueDepth)) {
        qCWarning(lcSettings) << "refusing a value nested too deeply for" << QByteArrayView(key);
        return std::nullopt;
    }
    if (!isSecretKey(key))
        return value;
    // The text form is what gets hashed, so an integer 1234 is stored as the hash of "1234" and
    // later verifies against the typed text "1234".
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

bool SettingsStore::removeObject(std::string_view key) {
    return write({{std::string(key), std::nullopt}});
}

bool SettingsStore::write(std::vector<std::pair<std::string, Change>> changes) {
    std::lock_guard lock(m_mutex);
    for (auto& [key, change] : changes) {
        // Each key appears at most once in the queue, at the position of its latest change; for
        // example, setting A, then B, then A again leaves the queue as B, A.
        if (auto earlier = pendingLocked(key); earlier != m_pending.end())
            m_pending.erase(earlier);
        m_pending.emplace_back(std::move(key), std::move(change));
    }
    return flushLocked();
}

bool SettingsStore::synchronize() {
    std::lock_guard lock(m_mutex);
    // Flushing already re-reads the file, so no separate refresh is needed here.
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
    // Example: pending A=1 while another process has written B=2; the flush loads {B:2}, applies
    // the queue and saves {A:1, B:2}.
    FileLock folderLock(m_file.lockPath());
    std::optional<Dictionary> disk;
    if (folderLock.isLocked())
        disk = m_file.load();
    if (!disk) {
        // The lock or the read failed, so the queued changes are dropped (see the comment above).
        m_pending.clear();
        return false;
    }
    Dictionary values = *disk;
    for (const auto& [key, change] : m_pending)
        apply(values, key, change);
    if (!m_file.save(values)) {
        // The save failed: m_disk takes the file as just read, and m_pending is kept so that the
        // next write or synchronize applies it again.
        m_disk = std::move(*disk);
        return false;
    }
    m_disk = std::move(values);
    m_pending.clear();
    return true;
}

void SettingsStore::refreshLocked() const {
    // The file is reloaded only when it has changed, which keeps frequent reads cheap.
    if (m_file.changedOnDisk())
        reloadLocked();
}

// Keeps the last view when the file cannot be read; the next access tries again.
void SettingsStore::reloadLocked() const {
    // The lock keeps the load from seeing another process's save halfway through.
    FileLock folderLock(m_file.lockPath());
    if (auto values = m_file.load())
        m_disk = std::move(*values);
}

const Value* SettingsStore::findLocked(std::string_view key) const {
    // A pending change for the key decides alone; otherwise the disk view, then the registered
    // defaults.
    if (auto pending = pendingLocked(key); pending != m_pending.end())
        return pending->second ? &*pending->second : nullptr;
    if (const Value* stored = m_disk.find(key))
        return stored;
    return m_registered.find(key);
}

std::vector<std::pair<std::string, SettingsStore::Change>>::const_iterator
SettingsStore::pendingLocked(std::string_view key) const {
    return std::find_if(m_pending.begin(), m_pending.end(),
                        [key](const auto& entry) { return entry.first == key; });
}

Dictionary SettingsStore::persistentLocked() const {
    // The file as the next successful flush would write it.
    Dictionary values = m_disk;
    for (const auto& [key, change] : m_pending)
        apply(values, key, change);
    return values;
}

Dictionary SettingsStore::dictionaryRepresentation() const {
    std::lock_guard lock(m_mutex);
    refreshLocked();
    // Persistent values are laid over the registered ones, so a stored key shadows its default.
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

std::vector<std::string> SettingsStore::keys() const {
    // Registered defaults are not included.
    return persistentDictionary().keys();
}

bool SettingsStore::verifyPassword(std::string_view key, std::string_view candidate) const {
    // Non-secret keys are refused outright, so an ordinary setting can never serve as a password.
    if (!isSecretKey(key))
        return false;
    const auto stored = objectForKey(key);
    // Only a text value is taken as a hash; a value of any other kind matches nothing.
    const std::string* hash = stored ? stored->asString() : nullptr;
    return hash && PasswordHash::verify(*hash, candidate);
}

} // namespace hallwise
