#pragma once

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

namespace hallwise {

/// A bounded most-recently-used cache: at most fCapacity objects, the least recently used one evicted
/// first. Main thread only; no lock.
template <typename Key, typename Object, typename Hash = std::hash<Key>> class DataCache {
public:
    /// An empty cache that keeps at most `capacity` objects; a capacity below 1 keeps nothing.
    explicit DataCache(qint32 capacity)
        : fCapacity(capacity) {}

    /// The cached object or null, and the key becomes the most recently used. The pointer stays valid until
    /// the entry is replaced, evicted or removed.
    Object* objectForKey(const Key& key) {
        const auto position = std::find(fAge.begin(), fAge.end(), key);
        if (position == fAge.end())
            return nullptr;
        if (position != fAge.begin()) {
            fAge.erase(position);
            fAge.insert(fAge.begin(), key);
        }
        return &fDictionary.at(key);
    }

    /// Stores the object as the most recently used one. A new key evicts the least recently used entry
    /// when the cache is full; a key already cached evicts nothing.
    void setObject(Object object, const Key& key) {
        if (fCapacity < 1)
            return;
        const bool isMostRecent = !fAge.empty() && fAge.front() == key;
        if (!isMostRecent) {
            std::erase(fAge, key);
            fAge.insert(fAge.begin(), key);
            if (fAge.size() > std::size_t(fCapacity)) {
                fDictionary.erase(fAge.back());
                fAge.pop_back();
            }
        }
        fDictionary.insert_or_assign(key, std::move(object));
    }

    /// Drops the object of the key, if cached.
    void removeObject(const Key& key) {
        if (fDictionary.erase(key) != 0)
            std::erase(fAge, key);
    }

    /// Empties the cache.
    void removeObjects() {
        fDictionary.clear();
        fAge.clear();
    }

    /// True when the key is cached; unlike objectForKey this leaves the order alone.
    bool contains(const Key& key) const { return fDictionary.count(key) != 0; }
    qint32 count() const { return qint32(fAge.size()); }
    qint32 capacity() const { return fCapacity; }

private:
    qint32 fCapacity;
    std::unordered_map<Key, Object, Hash> fDictionary;
    std::vector<Key> fAge; // most recently used first
};

} // namespace hallwise
