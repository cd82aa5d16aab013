/*
 * Checks DataCache, a map of bounded capacity that evicts its least recently used key when a new
 * key would exceed that capacity. setObject takes the object first and the key second, stores or
 * replaces it, and marks the key most recent. objectForKey returns a pointer to the stored object,
 * or nullptr on a miss. A hit marks the key most recent, while a miss leaves the order alone. A
 * capacity below one keeps nothing.
 */
#include "content/DataCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace hallwise;

namespace {

using StringCache = DataCache<std::string, std::string>;

// Takes the cache by non-const reference because a hit reorders the keys.
std::string objectOf(StringCache& cache, const std::string& key) {
    const std::string* object = cache.objectForKey(key);
    return object ? *object : "<none>";
}

} // namespace

TEST(DataCacheTest, ReadingMakesAKeyTheLastToBeEvicted) {
    StringCache cache(2);
    cache.setObject("one", "k1");
    cache.setObject("two", "k2");
    cache.setObject("three", "k3");
    EXPECT_FALSE(cache.contains("k1"));
    EXPECT_EQ(objectOf(cache, "k3"), "three");
    EXPECT_EQ(objectOf(cache, "k2"), "two");

    // Reading k3 then k2 left k3 least recent, so k4 evicts k3 rather than k2.
    cache.setObject("four", "k4");

    EXPECT_FALSE(cache.contains("k3"));
    EXPECT_EQ(objectOf(cache, "k2"), "two");
    EXPECT_EQ(objectOf(cache, "k4"), "four");
    EXPECT_EQ(cache.count(), 2);
}

TEST(DataCacheTest, EvictedKeyReadsNothing) {
    StringCache cache(2);
    cache.setObject("one", "k1");
    cache.setObject("two", "k2");
    cache.setObject("three", "k3");
    // k1 was evicted when k3 went in.
    EXPECT_EQ(cache.objectForKey("k1"), nullptr);
    // A miss does not disturb the order: k2 is still the next to go.
    cache.setObject("four", "k4");
    EXPECT_FALSE(cache.contains("k2"));
    EXPECT_TRUE(cache.contains("k3"));
}

TEST(DataCacheTest, ReinsertingACachedKeyReplacesItsObjectAndEvictsNothing) {
    struct Case {
        const char* name;
        const char* reinserted;
        const char* evictedByNextKey;
    };
    // k1 then k2 inserted: k2 is the most recently used, k1 the least.
    const Case cases[] = {
        {"most recently used key", "k2", "k1"},
        {"least recently used key", "k1", "k2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StringCache cache(2);
        cache.setObject("one", "k1");
        cache.setObject("two", "k2");

        // Replacing an object makes its key most recent, so the other key is the next to go.
        cache.setObject("new", c.reinserted);

        EXPECT_EQ(cache.count(), 2);
        EXPECT_TRUE(cache.contains("k1"));
        EXPECT_TRUE(cache.contains("k2"));
        cache.setObject("three", "k3");
        EXPECT_FALSE(cache.contains(c.evictedByNextKey));
        EXPECT_EQ(objectOf(cache, c.reinserted), "new");
    }
}

TEST(DataCacheTest, RemoveObjectsEmptiesTheCacheAndKeepsTheCapacity) {
    StringCache cache(2);
    cache.setObject("one", "k1");
    cache.setObject("two", "k2");
    cache.removeObjects();
    EXPECT_EQ(cache.count(), 0);
    EXPECT_EQ(cache.objectForKey("k1"), nullptr);
    // Capacity 2 survives the clear: the third insert afterwards evicts k3.
    cache.setObject("three", "k3");
    cache.setObject("four", "k4");
    cache.setObject("five", "k5");
    EXPECT_EQ(cache.count(), 2);
    EXPECT_FALSE(cache.contains("k3"));
}

TEST(DataCacheTest, HoldsMoveOnlyObjectsUpToItsCapacity) {
    DataCache<int, std::unique_ptr<int>> cache(48);
    for (int tile = 0; tile < 60; ++tile)
        cache.setObject(std::make_unique<int>(tile * 10), tile);
    EXPECT_EQ(cache.count(), 48);
    for (int tile = 0; tile < 12; ++tile)
        EXPECT_FALSE(cache.contains(tile)) << tile;
    auto* object = cache.objectForKey(12);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(**object, 120);
}

TEST(DataCacheTest, CapacityBelowOneKeepsNothing) {
    // Both zero and negative capacities store nothing.
    for (const qint32 capacity : {0, -3}) {
        StringCache cache(capacity);
        cache.setObject("one", "k1");
        cache.setObject("two", "k2");
        EXPECT_EQ(cache.count(), 0) << capacity;
        EXPECT_FALSE(cache.contains("k1")) << capacity;
        EXPECT_FALSE(cache.contains("k2")) << capacity;
    }
}

TEST(DataCacheTest, RemovingAKeyFreesItsPlaceAndLeavesTheOthers) {
    StringCache cache(2);
    cache.setObject("1", "a");
    cache.setObject("2", "b");
    cache.removeObject("a");
    // Removing a key that was never cached is ignored.
    cache.removeObject("never cached");
    EXPECT_FALSE(cache.contains("a"));
    EXPECT_EQ(cache.count(), 1);
    // The removal left one free place, so inserting c evicts nothing.
    cache.setObject("3", "c");
    EXPECT_TRUE(cache.contains("b")) << "the freed place takes the new key";
    EXPECT_TRUE(cache.contains("c"));
}
