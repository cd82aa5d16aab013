/*
 * Drives PollingBoard through the shared screen fixture with a manual scheduler, so time moves
 * only when a test advances it. make() builds the board with a send function that records each
 * since value and queues the delivery callback unanswered. answer() then calls the oldest callback
 * with a list, or with nullopt, which the board treats as a failed poll. Two descriptors cover the
 * board kinds: a replacing one that keeps polling behind its detail, and a merging one that is
 * trimmed by age, asks incrementally and pauses behind the detail. The tests check when polls go
 * out, how answers update the list and store, and freshness and search.
 */
#include "boards/PollingBoard.h"

#include "ScreenFixture.h"
#include "TestValues.h"
#include "foundation/TextConversion.h"

#include <gtest/gtest.h>

#include <deque>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

// 2024-01-01 00:00:00 UTC, the manual clock's start, in seconds since 1970.
constexpr std::int64_t start = 1'704'067'200;

/// Like the services board: replaced by each answer, polls on while the detail is open.
BoardDescriptor replacingBoard() {
    // Identity is ID, with no age limit, no cap and no incremental asking. It polls every 10 s and
    // once more 5 s after the detail closes.
    return BoardDescriptor{.name = "replacing",
                           .interval = 10s,
                           .identityKey = "ID",
                           .update = BoardDescriptor::Update::Replace,
                           .ageLimit = std::nullopt,
                           .cap = std::nullopt,
                           .incremental = std::nullopt,
                           .storedKey = "ReplacingList",
                           .searchFields = {{"Reservation", "Name"}, {"Location", "ID"}},
                           .whileDetailOpen = BoardDescriptor::WhileDetailOpen::KeepPolling,
                           .refreshAfterDetail = 5s};
}

/// Like the check-in board: merged, trimmed by age, incremental, stopped while the detail is open.
BoardDescriptor mergingBoard() {
    // Identity is Date_Time. The age limit marked true follows the DelayedDisplay setting and is
    // 72 hours when it is absent. Incremental polls ask since the newest updateTime, and an empty
    // board looks back 260000 s.
    return BoardDescriptor{.name = "merging",
                           .interval = 5s,
                           .identityKey = "Date_Time",
                           .update = BoardDescriptor::Update::Merge,
                           .ageLimit = BoardDescriptor::AgeLimit{"Date_Time", 72, true},
                           .cap = std::nullopt,
                           .incremental = BoardDescriptor::Incremental{"B888", "updateTime", 260000s},
                           .storedKey = "MergingList",
                           .searchFields = {{"Guest_Name"}, {"roomNumber"}},
                           .whileDetailOpen = BoardDescriptor::WhileDetailOpen::StopPolling,
                           .refreshAfterDetail = 5s};
}

// Holds the nested Reservation.Name and Location.ID that the replacing board searches.
Value order(int id, const char* name = "", const char* room = "") {
    return Value(Dictionary{{"ID", Value(id)},
                            {"Reservation", Value(Dictionary{{"Name", Value(name)}})},
                            {"Location", Value(Dictionary{{"ID", Value(room)}})}});
}

// Times are given as decimal text, as the board must read them.
Value checkIn(std::int64_t time, const char* name = "guest", std::int64_t updateTime = 0) {
    return Value(Dictionary{{"Date_Time", Value(std::to_string(time))},
                            {"Guest_Name", Value(name)},
                            {"updateTime", Value(std::to_string(updateTime))}});
}

struct PollingBoardTest : ::testing::Test, test::ScreenFixture {
    std::deque<PollingBoard::Deliver> out;
    std::vector<QString> sent;
    std::unique_ptr<PollingBoard> board;

    void make(BoardDescriptor descriptor) {
        // A single "id" role showing the identity key's text, so shownIds() lists identities in
        // display order.
        RowPresenter presenter{{"id"}, [key = descriptor.identityKey](const Value& record, int) -> QVariant {
                                   return TextConversion::displayText(record, key);
                               }};
        // Sending records the since value and queues the delivery without answering, so each test
        // decides when and how a poll returns.
        board = std::make_unique<PollingBoard>(std::move(descriptor), settings, scheduler, dispatcher,
                                               std::move(presenter),
                                               [this](const QString& since, PollingBoard::Deliver deliver) {
                                                   sent.push_back(since);
                                                   out.push_back(std::move(deliver));
                                               });
    }
    // Answers strictly in the order polls went out.
    void answer(std::optional<Array> records) {
        ASSERT_FALSE(out.empty()) << "no poll is out";
        PollingBoard::Deliver deliver = std::move(out.front());
        out.pop_front();
        deliver(std::move(records));
    }
    QStringList shownIds() const {
        QStringList ids;
        for (int row = 0; row < board->model().count(); ++row)
            ids << board->model().data(board->model().index(row), RecordListModel::firstRole).toString();
        return ids;
    }
    // What the store holds once the board's list writes are done.
    std::optional<Value> stored(std::string_view key) const {
        board->flushStore();
        return settings.objectForKey(key);
    }
};

// The timer is armed from the answer's time, not the poll's. With the answer at 5 min, the next
// poll is due at 5 min + 10 s and not a millisecond earlier.
TEST_F(PollingBoardTest, ThePollTimerIsArmedOnlyAfterAnAnswerSoPollsNeverOverlap) {
    make(replacingBoard());
    board->pollNow();
    EXPECT_EQ(out.size(), 1u);
    EXPECT_FALSE(board->isPollWaiting());
    // Five minutes with the poll out send nothing more.
    scheduler.advance(5min);
    EXPECT_EQ(sent.size(), 1u) << "no second poll while the first is out";

    answer(Array{order(1)});
    EXPECT_TRUE(board->isPollWaiting());
    scheduler.advance(10s - 1ms);
    EXPECT_EQ(sent.size(), 1u);
    scheduler.advance(1ms);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_TRUE(board->isPollOut());
}

// Three requests while one poll is out collapse into a single follow-up poll.
TEST_F(PollingBoardTest, PollsAskedForWhileOneIsOutBecomeOneFollowingPoll) {
    make(replacingBoard());
    board->pollNow();
    board->pollNow();
    board->pollNow();
    EXPECT_EQ(out.size(), 1u);
    // The failed answer sends the queued follow-up at once, so no timer is left waiting.
    answer(std::nullopt);
    EXPECT_EQ(sent.size(), 2u) << "the poll asked for meanwhile goes at once";
    EXPECT_FALSE(board->isPollWaiting());
    // Nothing is queued any more, so this answer arms the usual timer.
    answer(std::nullopt);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_TRUE(board->isPollWaiting());
}

// First answer at 0 s arms a poll for 10 s. pollNow at 4 s cancels it, and that answer arms a poll
// for 14 s. So at 10 s still two have been sent, and the third goes at 14 s.
TEST_F(PollingBoardTest, PollingNowCancelsTheWaitingPoll) {
    make(replacingBoard());
    board->pollNow();
    answer(Array{});
    scheduler.advance(4s);
    board->pollNow();
    answer(Array{});
    scheduler.advance(6s);
    EXPECT_EQ(sent.size(), 2u) << "the poll that was due 10 s after the first answer is gone";
    scheduler.advance(4s);
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(PollingBoardTest, ABoardThatStopsWhileItsDetailIsOpenPollsAgainWhenItCloses) {
    make(mergingBoard());
    board->pollNow();
    // The detail opens while the poll is out, so the answer that follows must not re-arm the
    // timer.
    board->detailOpened();
    answer(Array{checkIn(start)});
    EXPECT_FALSE(board->isPollWaiting()) << "an answer that comes while the detail is open arms nothing";
    scheduler.advance(1h);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(board->records().size(), 1u);

    // Closing the detail brings a poll 5 s later, after the full hour with none.
    board->detailClosed();
    scheduler.advance(5s);
    EXPECT_EQ(sent.size(), 2u);
    answer(Array{});
    // Opening the detail after an answer cancels the timer that answer armed.
    board->detailOpened();
    EXPECT_FALSE(board->isPollWaiting());
    scheduler.advance(1h);
    EXPECT_EQ(sent.size(), 2u);
}

// The services board's own rule: polling goes on behind the detail, and closing it adds one refresh.
TEST_F(PollingBoardTest, ABoardThatKeepsPollingAddsOneRefreshAfterItsDetail) {
    // Timeline: poll at 0 s, detail opened, next poll at 10 s, answered then, which arms 20 s. The
    // detail closes twice at 12 s, and one refresh goes at 17 s. Its answer arms 27 s. Had the 20
    // s poll stayed armed, three polls would already show at 15 s.
    make(replacingBoard());
    board->pollNow();
    answer(Array{});
    board->detailOpened();
    scheduler.advance(10s);
    EXPECT_EQ(sent.size(), 2u) << "polling went on behind the detail";
    answer(Array{});

    scheduler.advance(2s);
    board->detailClosed();
    board->detailClosed();
    scheduler.advance(3s);
    EXPECT_EQ(sent.size(), 2u);
    scheduler.advance(2s);
    EXPECT_EQ(sent.size(), 3u) << "one refresh 5 s after the detail closed";
    answer(Array{});
    scheduler.advance(10s);
    EXPECT_EQ(sent.size(), 4u) << "then the usual interval, without a second refresh";

    // At 27 s the detail opens and the answer arms 37 s. Closing then arms a refresh for 32 s, and
    // opening again cancels it, so nothing is sent by 32 s.
    board->detailOpened();
    answer(Array{});
    board->detailClosed();
    board->detailOpened();
    scheduler.advance(5s);
    EXPECT_EQ(sent.size(), 4u) << "opening the detail again cancels the refresh";
}

// After stop(), an answer already out is dropped and neither pollNow nor a closed detail sends
// anything.
TEST_F(PollingBoardTest, AStoppedBoardDropsLateAnswersAndPollsNoMore) {
    make(replacingBoard());
    board->pollNow();
    board->stop();
    answer(Array{order(5)});
    EXPECT_TRUE(board->records().empty());
    EXPECT_FALSE(stored("ReplacingList"));
    EXPECT_FALSE(board->isPollWaiting());
    board->pollNow();
    board->detailClosed();
    scheduler.advance(1h);
    EXPECT_EQ(sent.size(), 1u);
}

// IDs 3, "12", 7 and 7 show as 12, 7, 3. Identities compare as numbers even when given as text,
// because as text "12" would sort below "7".
TEST_F(PollingBoardTest, ReplacingSortsByIdentityHighestFirstAndStoresTheList) {
    make(replacingBoard());
    board->pollNow();
    const Array answerList{order(3), Value(Dictionary{{"ID", Value("12")}}), order(7), order(7, "repeated")};
    answer(answerList);
    EXPECT_EQ(shownIds(), QStringList({"12", "7", "3"}));
    const Array expected{answerList[1], answerList[2], answerList[0]};
    EXPECT_EQ(board->fullList(), expected) << "a repeated identity keeps its first record";
    EXPECT_EQ(stored("ReplacingList"), Value(expected));

    // The next replacing answer supersedes the whole list, shown and stored.
    scheduler.advance(10s);
    answer(Array{order(1)});
    EXPECT_EQ(shownIds(), QStringList{"1"});
    EXPECT_EQ(stored("ReplacingList"), Value(Array{order(1)}));
}

// Ada at start − 100 is replaced by Ada Moss with the same identity. Cy joins, and the merged list
// runs newest first: −100, −200, −300.
TEST_F(PollingBoardTest, MergingReplacesTheSameIdentityAndKeepsTheNewestFirst) {
    make(mergingBoard());
    board->pollNow();
    answer(Array{checkIn(start - 100, "Ada"), checkIn(start - 300, "Bea")});
    scheduler.advance(5s);
    answer(Array{checkIn(start - 200, "Cy"), checkIn(start - 100, "Ada Moss")});
    ASSERT_EQ(board->records().size(), 3u);
    const Array expected{checkIn(start - 100, "Ada Moss"), checkIn(start - 200, "Cy"),
                         checkIn(start - 300, "Bea")};
    EXPECT_EQ(board->fullList(), expected);
    EXPECT_EQ(stored("MergingList"), Value(expected));
}

TEST_F(PollingBoardTest, RecordsOlderThanTheAgeLimitAreDropped) {
    struct Case {
        const char* name;
        std::optional<const char*> setting;
        int hours;
    };
    // Now is start + 30 s. The cut-off drops the seconds and lands exactly on start minus the
    // hours, which the expected ids rely on.
    scheduler.advance(30s); // the cut-off is taken to the minute
    for (const Case& c : {Case{"absent: 72 hours, stored", std::nullopt, 72}, Case{"24 hours", "24", 24}}) {
        SCOPED_TRACE(c.name);
        // Both keys are cleared so each case starts with no setting and no stored list.
        settings.removeObject("DelayedDisplay");
        settings.removeObject("MergingList");
        if (c.setting)
            settings.setObject(Value(*c.setting), "DelayedDisplay");
        make(mergingBoard());
        const std::int64_t cutoff = start - std::int64_t(c.hours) * 3600;
        board->pollNow();
        // The record at the cut-off is kept and the one a second older dropped, so the limit
        // includes its boundary second.
        answer(Array{checkIn(start), checkIn(cutoff), checkIn(cutoff - 1), checkIn(cutoff - 3600)});
        EXPECT_EQ(shownIds(), QStringList({QString::number(start), QString::number(cutoff)}));
        // An absent setting ends up stored as 72.
        EXPECT_EQ(settings.stringForKey("DelayedDisplay"), std::string(c.setting.value_or("72")));
    }
}

// Like the check-out board: always 288 hours, whatever the setting, and at most 250 records.
TEST_F(PollingBoardTest, AFixedAgeLimitAndACapKeepTheNewest) {
    // 300 records 100 hours old, one second apart, plus one 289 hours old. The fixed 288-hour
    // limit drops only the last, ignoring the 24 set below. The cap then keeps the 250 newest:
    // from start − 360000 down to start − 360249.
    BoardDescriptor descriptor = mergingBoard();
    descriptor.identityKey = "InputTime";
    descriptor.ageLimit = BoardDescriptor::AgeLimit{"InputTime", 288, false};
    descriptor.cap = 250;
    make(descriptor);
    settings.setObject(Value("24"), "DelayedDisplay");
    Array answerList;
    for (int i = 0; i < 300; ++i)
        answerList.push_back(Value(Dictionary{{"InputTime", Value(start - 3600 * 100 - i)}}));
    answerList.push_back(Value(Dictionary{{"InputTime", Value(start - 3600 * 289)}}));
    board->pollNow();
    answer(answerList);
    ASSERT_EQ(board->records().size(), 250u);
    EXPECT_EQ(board->records().front().identity, start - 3600 * 100);
    EXPECT_EQ(board->records().back().identity, start - 3600 * 100 - 249);
    EXPECT_EQ(settings.stringForKey("DelayedDisplay"), std::string("24")) << "a stored setting stays";
}

TEST_F(PollingBoardTest, TheStoredListShowsAtOnceInOrderWithoutItsUnreadableEntries) {
    // The stored list holds a plain string and a record whose identity is an array. Both are left
    // out, and the three records show sorted as 9, 5, 2.
    settings.setObject(Value(Array{order(2, "Bea"), Value("not a record"), order(9, "Ada"),
                                   Value(Dictionary{{"ID", Value(Array{})}}), order(5)}),
                       "ReplacingList");
    make(replacingBoard());
    board->showStored();
    EXPECT_EQ(shownIds(), QStringList({"9", "5", "2"}));
    // Showing the stored list sends no poll.
    EXPECT_TRUE(sent.empty());
}

TEST_F(PollingBoardTest, AnAnswerThatIsNoListOrHoldsNoRecordChangesNothing) {
    make(replacingBoard());
    board->pollNow();
    answer(Array{order(4), order(3)});
    const std::optional<Value> before = stored("ReplacingList");
    // Neither a missing list nor a list without a single readable record alters the shown rows or
    // the store.
    const struct {
        const char* name;
        std::optional<Array> answer;
    } cases[] = {
        {"no list", std::nullopt},
        {"elements, none a record", Array{Value(1), Value(Dictionary{{"Name", Value("x")}})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scheduler.advance(10s);
        answer(c.answer);
        EXPECT_EQ(shownIds(), QStringList({"4", "3"}));
        EXPECT_EQ(stored("ReplacingList"), before);
        EXPECT_TRUE(board->isPollWaiting()) << "the next poll comes as usual";
    }
    scheduler.advance(10s);
    answer(Array{});
    // An empty list, unlike those, clears the board.
    EXPECT_TRUE(shownIds().isEmpty()) << "an empty list is a list";
}

TEST_F(PollingBoardTest, ABadRecordIsSkippedAndTheRestOfItsAnswerApplied) {
    make(replacingBoard());
    board->pollNow();
    answer(Array{order(4), order(3)});
    const struct {
        const char* name;
        Value bad;
    } cases[] = {
        {"a scalar among the records", Value(1)},
        {"a record without identity", Value(Dictionary{{"Name", Value("x")}})},
        {"an identity of the wrong type", Value(Dictionary{{"ID", Value(Dictionary{})}})},
        {"an empty identity (a null made text)", Value(Dictionary{{"ID", Value("")}})},
    };
    // Ids rise by 10 each round, so each replacing answer is distinguishable from the one before.
    int id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scheduler.advance(10s);
        answer(Array{order(id), c.bad, order(id - 1)});
        EXPECT_EQ(shownIds(), QStringList({QString::number(id), QString::number(id - 1)}));
        EXPECT_EQ(stored("ReplacingList"), Value(Array{order(id), order(id - 1)}));
        id += 10;
    }
}

// A record the board cannot show must not be asked for again and again: the answers after it would all
// carry it, and the board would never move on.
TEST_F(PollingBoardTest, ASkippedRecordStillMovesTheNextPollsStamp) {
    make(mergingBoard());
    board->pollNow();
    Value noIdentity(
        Dictionary{{"Guest_Name", Value("lost")}, {"updateTime", Value(std::to_string(start - 10))}});
    // The record without identity is not shown, but its updateTime of start − 10 is newer than
    // Ada's start − 30 and becomes the next since value.
    answer(Array{checkIn(start - 50, "Ada", start - 30), noIdentity});
    EXPECT_EQ(shownIds(), QStringList({QString::number(start - 50)}));
    scheduler.advance(5s);
    EXPECT_EQ(sent.back(), QString::number(start - 10));

    // Bea's start − 5 is newer than the stamp held, so it takes over.
    answer(Array{checkIn(start - 40, "Bea", start - 5)});
    EXPECT_EQ(shownIds(), QStringList({QString::number(start - 40), QString::number(start - 50)}));
    scheduler.advance(5s);
    EXPECT_EQ(sent.back(), QString::number(start - 5)) << "a newer record held takes over the stamp";
}

TEST_F(PollingBoardTest, RecordsGrownTooOldGoBeforeEachPollEvenWhileThePollsFail) {
    settings.setObject(Value("24"), "DelayedDisplay");
    make(mergingBoard());
    board->pollNow();
    // With a 24-hour limit, the second record is 23 hours old.
    answer(Array{checkIn(start), checkIn(start - 23 * 3600)});
    // Two hours later it is 25 hours old, yet a failed answer leaves both records.
    scheduler.advance(2h);
    answer(std::nullopt);
    EXPECT_EQ(board->records().size(), 2u) << "a failed poll changes nothing";
    // The poll at 2 h + 5 s trims the 25-hour-old record before going out, with no answer needed.
    scheduler.advance(5s);
    EXPECT_EQ(shownIds(), QStringList({QString::number(start)})) << "the next poll trims first";
    EXPECT_EQ(stored("MergingList"), Value(Array{checkIn(start)}));
}

TEST_F(PollingBoardTest, FailingPollsMakeTheListOutOfDateUntilOneAnswers) {
    // A POSIX zone of UTC + 5:45: the answer at 00:04 UTC shows as 05:49.
    test::setDeviceTimeZone("NPT-5:45"); // times are shown in the device's zone
    make(mergingBoard());
    BoardFreshness& freshness = board->freshness();
    EXPECT_EQ(freshness.confirmedText(), QString());
    scheduler.advance(4min);
    board->pollNow();
    answer(Array{checkIn(start)});
    EXPECT_EQ(freshness.confirmedText(), QStringLiteral("Updated 05:49"));
    EXPECT_FALSE(freshness.outOfDate());

    // Failures are answered at 4:05, 4:10 and 4:15. The flag is still false after the third and
    // turns true only at 4:20, fifteen seconds after the first failure.
    scheduler.advance(5s);
    answer(std::nullopt);
    scheduler.advance(5s);
    answer(std::nullopt);
    scheduler.advance(5s);
    EXPECT_FALSE(freshness.outOfDate()) << "failing for 10 s is not yet out of date";
    answer(std::nullopt);
    EXPECT_FALSE(freshness.outOfDate());
    scheduler.advance(5s);
    EXPECT_TRUE(freshness.outOfDate()) << "failing for 15 s is";
    EXPECT_EQ(freshness.outOfDateText(),
              QStringLiteral("No connection since 05:49 \u2014 showing the last list"));
    EXPECT_EQ(shownIds(), QStringList({QString::number(start)})) << "the last list stays";

    // One answer, even an empty list, clears the out-of-date state and its text.
    answer(Array{});
    EXPECT_FALSE(freshness.outOfDate());
    EXPECT_EQ(freshness.outOfDateText(), QString());
}

TEST_F(PollingBoardTest, SearchMatchesAnyFieldIgnoringCaseAndDiacritics) {
    make(replacingBoard());
    board->pollNow();
    answer(Array{order(5, "Zoë Ärger", "1204"), order(4, "ZOE SMITH", "310"), order(3, "Bob", "1204B"),
                 order(2, "Renée", "12")});
    const struct {
        const char* text;
        QStringList ids;
    } cases[] = {
        {"zoe", {"5", "4"}}, {"ARGER", {"5"}}, {"1204", {"5", "3"}},       {"12", {"5", "3", "2"}},
        {"renee", {"2"}},    {"smith3", {}},   {"", {"5", "4", "3", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        board->setSearchText(QString::fromUtf8(c.text));
        EXPECT_EQ(shownIds(), c.ids);
    }
    // The search stays set across answers. Id 1 (Al) is hidden, and row 1 of the filtered view is
    // record 5, not the list's second record.
    board->setSearchText("zoe");
    scheduler.advance(10s);
    answer(Array{order(6, "Zoe New"), order(5, "Zoë Ärger", "1204"), order(1, "Al")});
    EXPECT_EQ(shownIds(), QStringList({"6", "5"})) << "a new answer is shown through the search";
    ASSERT_NE(board->displayedRecord(1), nullptr);
    EXPECT_EQ(*board->displayedRecord(1), order(5, "Zoë Ärger", "1204"));
}

TEST_F(PollingBoardTest, IncrementalPollsAskSinceTheNewestChange) {
    make(mergingBoard());
    board->pollNow();
    // Date_Time is not the stamp here. Bea is newer by Date_Time (start − 10), but Ada's
    // updateTime of start − 20 beats Bea's start − 30, so the next poll asks since start − 20.
    EXPECT_EQ(sent.back(), QString::number(start - 260000)) << "an empty board looks back 260000 s";
    answer(Array{checkIn(start - 50, "Ada", start - 20), checkIn(start - 10, "Bea", start - 30)});
    scheduler.advance(5s);
    EXPECT_EQ(sent.back(), QString::number(start - 20));

    BoardDescriptor fromTheCutoff = mergingBoard();
    // Without a look-back, an empty board asks from the age cut-off: start − 24 × 3600.
    fromTheCutoff.incremental->emptyListLookBack = std::nullopt;
    settings.setObject(Value("24"), "DelayedDisplay");
    settings.removeObject("MergingList");
    make(fromTheCutoff);
    EXPECT_EQ(board->sinceValue(), QString::number(start - 24 * 3600)) << "now, to the minute, less 24 hours";
}

TEST_F(PollingBoardTest, ASecondListWithoutItsOwnTimerPollsOnlyWhenAsked) {
    BoardDescriptor second = mergingBoard();
    // A board without its own poll timer is never re-armed by answers or details; only pollNow
    // sends.
    second.ownPollTimer = false;
    make(second);
    board->pollNow();
    answer(Array{checkIn(start - 50)});
    EXPECT_FALSE(board->isPollWaiting());
    board->detailOpened();
    board->detailClosed();
    scheduler.advance(1h);
    EXPECT_EQ(sent.size(), 1u) << "no timer of its own, not even after a detail";
    board->pollNow();
    EXPECT_EQ(sent.size(), 2u);
}

} // namespace
} // namespace hallwise
