/*
 * Checks ServiceChoiceList, a list of service names whose rows are ticked through select(). With
 * Choice::One a tap ticks its row, moving the tick from any other row, or clears a row that is
 * already ticked; with Choice::Several each tap toggles its own row; rows outside the list are
 * ignored. The table test compares the tick pattern and the joined selection text after each tap
 * sequence. The second test checks what a bound view sees: one dataChanged per flipped row,
 * carrying only TickedRole.
 */
#include "services/ServiceChoiceList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hallwise {
namespace {

const QStringList services = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                              QStringLiteral("D")};

// Renders the ticks as one '1' or '0' per row in order, so "0010" means only row 2 ("C") is
// ticked.
std::string ticks(const ServiceChoiceList& list) {
    std::string flags;
    for (int row = 0; row < list.count(); ++row)
        flags += list.isTicked(row) ? '1' : '0';
    return flags;
}

TEST(ServiceChoiceListTest, TapsTickRowsByTheListsRule) {
    struct Case {
        const char* name;
        ServiceChoiceList::Choice choice;
        std::vector<int> taps;
        std::string ticks;
        const char* selection;
    };
    // Each case starts from a fresh list. For example, "one: untick, then another" taps row 1 (B
    // ticked), row 1 again (unticked), then row 3, giving "0001" and "D". The selection text lists
    // ticked names in row order whatever the tap order: taps 3, 0, 2 give "A, C, D".
    const Case cases[] = {
        {"one: a tap ticks", ServiceChoiceList::Choice::One, {2}, "0010", "C"},
        {"one: the tick moves", ServiceChoiceList::Choice::One, {2, 0}, "1000", "A"},
        {"one: the ticked row is unticked", ServiceChoiceList::Choice::One, {2, 2}, "0000", ""},
        {"one: untick, then another", ServiceChoiceList::Choice::One, {1, 1, 3}, "0001", "D"},
        {"several: taps add rows", ServiceChoiceList::Choice::Several, {3, 0, 2}, "1011", "A, C, D"},
        {"several: a second tap unticks", ServiceChoiceList::Choice::Several, {1, 2, 1}, "0010", "C"},
        {"rows that do not exist", ServiceChoiceList::Choice::Several, {-1, 4, 99, 1}, "0100", "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceChoiceList list(services, c.choice);
        for (const int row : c.taps)
            list.select(row);
        EXPECT_EQ(ticks(list), c.ticks);
        EXPECT_EQ(list.selectionText(), QString::fromUtf8(c.selection));
    }
}

TEST(ServiceChoiceListTest, TheViewSeesNamesTicksAndOnlyTheRowsThatChanged) {
    ServiceChoiceList list(services, ServiceChoiceList::Choice::One);
    EXPECT_EQ(list.rowCount(), 4);
    EXPECT_EQ(list.roleNames().value(ServiceChoiceList::NameRole), "name");
    EXPECT_EQ(list.roleNames().value(ServiceChoiceList::TickedRole), "ticked");
    std::vector<int> changedRows;
    QObject::connect(&list, &QAbstractItemModel::dataChanged,
                     [&changedRows](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         EXPECT_EQ(from, to);
                         EXPECT_EQ(roles, QList<int>{ServiceChoiceList::TickedRole});
                         changedRows.push_back(from.row());
                     });
    // With Choice::One, select(1) flips only row 1, and select(3) flips row 1 off before row 3 on,
    // so the expected rows are 1, 1, 3.
    list.select(1);
    list.select(3);
    EXPECT_EQ(changedRows, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(list.data(list.index(3), ServiceChoiceList::NameRole), QVariant(QStringLiteral("D")));
    EXPECT_EQ(list.data(list.index(3), ServiceChoiceList::TickedRole), QVariant(true));
    EXPECT_EQ(list.data(list.index(1), ServiceChoiceList::TickedRole), QVariant(false));
}

} // namespace
} // namespace hallwise
