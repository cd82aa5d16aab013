/*
 * Tests that BoardListWriter never stores a list on the caller's thread. Each write queues work on
 * the manual dispatcher, a list replaced before its turn is skipped, and destroying the writer
 * still stores the list that was waiting.
 */
#include "boards/BoardListWriter.h"

#include "ManualDispatcher.h"
#include "TempDataDir.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

// Each record's value is a dictionary holding only ID; the same id is its identity, and the last
// field is left empty.
std::vector<BoardRecord> listOf(std::initializer_list<std::int64_t> ids) {
    std::vector<BoardRecord> records;
    for (const std::int64_t id : ids)
        records.push_back({std::make_shared<const Value>(Dictionary{{"ID", Value(id)}}), id, {}});
    return records;
}

// The stored form expected for the same ids: an array of those one-key dictionaries, in the given
// order.
Value storedFormOf(std::initializer_list<std::int64_t> ids) {
    Array list;
    for (const std::int64_t id : ids)
        list.push_back(Dictionary{{"ID", Value(id)}});
    return Value(std::move(list));
}

struct BoardListWriterTest : ::testing::Test {
    test::TempDataDir dir;
    SettingsStore settings{dir.path()};
    test::ManualDispatcher dispatcher;
};

TEST_F(BoardListWriterTest, WritesInTheBackgroundAndOnlyTheNewestWaitingList) {
    BoardListWriter writer(settings, dispatcher, "BoardList");
    writer.write(listOf({3, 2, 1}));
    writer.write(listOf({4, 3, 2, 1}));
    EXPECT_FALSE(settings.objectForKey("BoardList")) << "nothing is written on the caller's thread";

    // Two writes were queued, but only one background task runs, so {3, 2, 1} is never stored.
    EXPECT_EQ(dispatcher.runPendingBackground(), 1)
        << "the list a later one replaced before its turn is skipped";
    EXPECT_EQ(settings.objectForKey("BoardList"), storedFormOf({4, 3, 2, 1}));

    writer.write(listOf({5}));
    dispatcher.drain();
    EXPECT_EQ(settings.objectForKey("BoardList"), storedFormOf({5}));
}

TEST_F(BoardListWriterTest, TheWaitingListIsWrittenBeforeTheWriterGoes) {
    {
        BoardListWriter writer(settings, dispatcher, "BoardList");
        writer.write(listOf({7, 6}));
    }
    EXPECT_EQ(settings.objectForKey("BoardList"), storedFormOf({7, 6}));
}

} // namespace
} // namespace hallwise
