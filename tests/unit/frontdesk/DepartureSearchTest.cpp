/*
 * Checks that DepartureSearch matches typed text as a prefix of either the whole "Last, First"
 * name or the room number, folding case and accents on both sides, and orders matches by room and
 * then by reservation number. It also checks that GDListController, a Qt list model fed with those
 * matches, shows one placeholder row that cannot be chosen when there are no matches, and hands a
 * chosen record to its delegate. Both tests draw on the six records built by guests() and read
 * results back by ID.
 */
#include "frontdesk/DepartureSearch.h"

#include "TestValues.h"
#include "frontdesk/DepartureRecords.h"
#include "frontdesk/GDListController.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

std::shared_ptr<const DepartureSearch> guests() {
    // Guests 1 and 4 share room 512 with reservations R9 and R1, which shows the reservation
    // tie-break; Asmith in room 5120 shows that only a prefix matches.
    return DepartureSearch::over(DepartureRecords::fromStored(test::json(R"([
        {"ID":"1","LastName":"Smith, John","RoomNumber":"512","ReservtionNumber":"R9","GuestDepartureDate":"240101","CheckoutFlag":"0","UpdateTime":"1"},
        {"ID":"2","LastName":"Šmíd, Tomáš","RoomNumber":"1204","ReservtionNumber":"R2","GuestDepartureDate":"240102","CheckoutFlag":"1","UpdateTime":"1"},
        {"ID":"3","LastName":"SMÉTANA, Léa","RoomNumber":"10021","ReservtionNumber":"R3","GuestDepartureDate":"240101","CheckoutFlag":"0","UpdateTime":"1"},
        {"ID":"4","LastName":"Smith, Alice","RoomNumber":"512","ReservtionNumber":"R1","GuestDepartureDate":"240101","CheckoutFlag":"0","UpdateTime":"1"},
        {"ID":"5","LastName":"Müller, Jürgen","RoomNumber":"318","ReservtionNumber":"R5","GuestDepartureDate":"241231","CheckoutFlag":"0","UpdateTime":"1"},
        {"ID":"6","LastName":"Asmith, Bob","RoomNumber":"5120","ReservtionNumber":"R6","GuestDepartureDate":"240101","CheckoutFlag":"0","UpdateTime":"1"}
    ])"))
                                     ->records);
}

std::vector<std::string> idsOf(const DepartureMatches& matches) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < matches.size(); ++i)
        ids.push_back(DepartureRecords::text(matches.at(i), DepartureRecords::ID));
    return ids;
}

TEST(DepartureSearchTest,
     PrefixesOfLastNamesOrRoomsMatchWhateverTheirCaseAndAccentsInRoomThenReservationOrder) {
    const auto search = guests();
    // Each case pairs the typed text with the expected IDs in search order.
    const struct {
        const char* typed;
        std::vector<std::string> ids;
    } cases[] = {
        {"smi", {"2", "4", "1"}}, // Šmíd (room 1204), then room 512 by reservation R1 before R9
        {"SMÍ", {"2", "4", "1"}}, // typed accents and capitals fold too
        {"sme", {"3"}},           // SMÉTANA
        {"mul", {"5"}},           // Müller
        {"512", {"4", "1", "6"}}, // room prefix: 512 twice, then 5120
        {"1002", {"3"}},
        {"smith, a", {"4"}}, // the whole "Last, First" text is the name
        {"mith", {}},        // a prefix only: "Asmith" and "Smith" do not start with it
        {"xyz", {}},
        {"*", {}}, // typed wildcards are plain characters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(idsOf(search->matches(QString::fromUtf8(c.typed))), c.ids);
    }
}

TEST(GDListControllerTest, ResultRowsShowRoomNameAndDateAndNoResultsShowOneRowThatCannotBeChosen) {
    GDListController list;
    // The tester checks the model's consistency on every change, and with Fatal any violation
    // aborts the test.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<std::string> chosen;
    list.setDelegate([&](const Value& record) { chosen.push_back(DepartureRecords::text(record, "ID")); });

    // An empty model still has one row, the no-match placeholder.
    ASSERT_EQ(list.rowCount(), 1);
    const QModelIndex none = list.index(0);
    EXPECT_TRUE(list.data(none, GDListController::NoMatchRole).toBool());
    EXPECT_EQ(list.data(none, GDListController::LastNameRole).toString(), "Sorry, no match found");
    // Choosing the placeholder does not call the delegate.
    list.didSelectRow(0);
    EXPECT_TRUE(chosen.empty());

    QSignalSpy counted(&list, &GDListController::countChanged);
    // The text "smi" matches Šmíd (1204), Smith Alice (512, R1) and Smith John (512, R9);
    // replacing the rows emits countChanged once.
    list.setArrayGD(guests()->matches(QStringLiteral("smi")));
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(counted.count(), 1);
    const struct {
        int row;
        const char* room;
        const char* name;
        const char* date;
    } rows[] = {{0, "1204", "Šmíd, Tomáš", "01-02-24 *"}, {1, "512", "Smith, Alice", "01-01-24"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const QModelIndex index = list.index(r.row);
        EXPECT_EQ(list.data(index, GDListController::RoomNumberRole).toString(), QString::fromUtf8(r.room));
        EXPECT_EQ(list.data(index, GDListController::LastNameRole).toString(), QString::fromUtf8(r.name));
        EXPECT_EQ(list.data(index, GDListController::DepartureDateRole).toString(),
                  QString::fromUtf8(r.date));
        EXPECT_FALSE(list.data(index, GDListController::NoMatchRole).toBool());
    }
    // Row 0 is Šmíd, whose CheckoutFlag is "1".
    EXPECT_TRUE(list.data(list.index(0), GDListController::CheckedOutRole).toBool());
    EXPECT_EQ(GDListController::shownDate("241231"), "12-31-24");
    list.didSelectRow(1);
    // Row 3 lies past the three rows, so it chooses nothing; only row 1's ID 4 reaches the
    // delegate.
    list.didSelectRow(3);
    EXPECT_EQ(chosen, std::vector<std::string>{"4"});

    // Clearing the matches brings back the single placeholder row.
    list.setArrayGD({});
    EXPECT_EQ(list.rowCount(), 1);
}

} // namespace
} // namespace hallwise
