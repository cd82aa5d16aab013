/*
 * Checks that RecordListModel turns each list handed to setRecords into row inserts, removes,
 * moves and data changes. It falls back to a reset for repeated identities or too many separate
 * steps. Each show() checks three views against the list: the model's own rows, RowMirror rebuilt
 * only from signals, and the warnings QAbstractItemModelTester reports through LogCapture. Spies
 * count the signals, and clearSpies() is called after the first list so a test counts only what
 * the next list caused.
 */
#include "boards/RecordListModel.h"

#include "LogCapture.h"
#include "foundation/TextConversion.h"

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace hallwise {
namespace {

// The identity equals the id, so ordering and matching follow the numbers given.
BoardRecord record(std::int64_t id, const char* name = "") {
    return BoardRecord{
        std::make_shared<const Value>(Dictionary{{"ID", Value(id)}, {"Name", Value(name)}}), id, {}};
}

std::vector<BoardRecord> records(std::initializer_list<std::int64_t> ids) {
    std::vector<BoardRecord> list;
    for (const std::int64_t id : ids)
        list.push_back(record(id, "guest"));
    return list;
}

RowPresenter idAndName() {
    // Role 0 shows ID and every other role shows Name, giving the two roles "id" and "name".
    return RowPresenter{{"id", "name"}, [](const Value& record, int role) -> QVariant {
                            return TextConversion::displayText(record, role == 0 ? "ID" : "Name");
                        }};
}

// Reads a row as "id:name" through the model's roles, the same form textsOf builds from a list.
QString rowText(const QAbstractItemModel& model, int row) {
    const QModelIndex index = model.index(row, 0);
    return model.data(index, RecordListModel::firstRole).toString() + ':' +
           model.data(index, RecordListModel::firstRole + 1).toString();
}

QStringList textsOf(const std::vector<BoardRecord>& list) {
    QStringList texts;
    for (const BoardRecord& r : list)
        texts << TextConversion::displayText(*r.value, "ID") + ':' +
                     TextConversion::displayText(*r.value, "Name");
    return texts;
}

/// A copy of the rows kept only through the model's signals (and the data of the rows they name): a wrong
/// or missing signal leaves it different from the model.
class RowMirror {
public:
    explicit RowMirror(const RecordListModel& model)
        : m_model(model) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) {
                             for (int row = first; row <= last; ++row)
                                 m_rows.insert(row, rowText(m_model, row));
                         });
        QObject::connect(
            &model, &QAbstractItemModel::rowsRemoved,
            [this](const QModelIndex&, int first, int last) { m_rows.remove(first, last - first + 1); });
        QObject::connect(
            &model, &QAbstractItemModel::rowsMoved,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                const QStringList moved = m_rows.mid(first, last - first + 1);
                m_rows.remove(first, last - first + 1);
                // Qt gives the destination as a row index before the move. When moving down, the
                // rows taken out shift it. Moving row 0 to destination 3 of four rows: at = 3 − 1
                // = 2, so the row lands after the old rows 1 and 2.
                const int at = destination > last ? destination - int(moved.size()) : destination;
                for (int i = 0; i < moved.size(); ++i)
                    m_rows.insert(at + i, moved[i]);
            });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                                 m_rows[row] = rowText(m_model, row);
                         });
        // A reset rebuilds the mirror wholesale from the model's current rows.
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] {
            m_rows.clear();
            for (int row = 0; row < m_model.rowCount(); ++row)
                m_rows << rowText(m_model, row);
        });
    }
    const QStringList& rows() const { return m_rows; }

private:
    const RecordListModel& m_model;
    QStringList m_rows;
};

struct RecordListModelTest : ::testing::Test {
    RecordListModelTest() {
        // The tester's own trace of every change is not a fault.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.modeltest.debug=false"));
    }

    RecordListModel model{idAndName()};
    // Reports any inconsistency of the model (rows, signals, indexes) as a warning in "qt.modeltest".
    test::LogCapture log;
    // Warning mode makes each inconsistency a log line that show() asserts is absent, instead of
    // ending the run.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
    RowMirror mirror{model};
    QSignalSpy inserted{&model, &QAbstractItemModel::rowsInserted};
    QSignalSpy removed{&model, &QAbstractItemModel::rowsRemoved};
    QSignalSpy moved{&model, &QAbstractItemModel::rowsMoved};
    QSignalSpy changed{&model, &QAbstractItemModel::dataChanged};
    QSignalSpy reset{&model, &QAbstractItemModel::modelReset};

    // After each list, the mirror, the model's data and the tester's log must all agree with the
    // expected text.
    void show(std::vector<BoardRecord> list) {
        const QStringList expected = textsOf(list);
        model.setRecords(std::move(list));
        ASSERT_EQ(mirror.rows(), expected);
        for (int row = 0; row < model.rowCount(); ++row)
            ASSERT_EQ(rowText(model, row), expected[row]);
        ASSERT_TRUE(log.lines("qt.modeltest").empty()) << log.text().toStdString();
    }
    void clearSpies() {
        for (QSignalSpy* spy : {&inserted, &removed, &moved, &changed, &reset})
            spy->clear();
    }
    // For rowsInserted and rowsRemoved, arguments 1 and 2 are the first and last rows.
    static std::pair<int, int> range(const QSignalSpy& spy, int i) {
        return {spy.at(i).at(1).toInt(), spy.at(i).at(2).toInt()};
    }
};

TEST_F(RecordListModelTest, AMergedPollInsertsAtTheTopAndRemovesTrimmedRowsAtTheBottom) {
    show(records({5, 4, 3, 2, 1}));
    clearSpies();
    show(records({7, 6, 5, 4, 3}));
    ASSERT_EQ(inserted.count(), 1);
    // 7 and 6 go in as one run at rows 0–1.
    EXPECT_EQ(range(inserted, 0), std::make_pair(0, 1));
    ASSERT_EQ(removed.count(), 1);
    // Rows 3–4 are where 2 and 1 sat in the old list, before 7 and 6 went in.
    EXPECT_EQ(range(removed, 0), std::make_pair(3, 4));
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
}

// A replacing board gets every record anew on each poll: only a record whose content differs is reported.
TEST_F(RecordListModelTest, AReplacedListReportsOnlyTheRowsWhoseRecordChanged) {
    show({record(9, "Ada"), record(8, "Bea"), record(7, "Cy"), record(6, "Di")});
    clearSpies();
    show({record(9, "Ada"), record(8, "Bea Moss"), record(7, "Cy Moss"), record(6, "Di")});
    ASSERT_EQ(changed.count(), 1);
    // Rows 1 and 2 changed next to each other, and are reported in one signal from row 1 to row 2.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>().row(), 2);
    EXPECT_EQ(inserted.count() + removed.count() + moved.count() + reset.count(), 0);

    clearSpies();
    show({record(9, "Ada"), record(8, "Bea Moss"), record(7, "Cy Moss"), record(6, "Di")});
    EXPECT_EQ(inserted.count() + removed.count() + moved.count() + changed.count() + reset.count(), 0)
        << "an unchanged poll signals nothing";
}

TEST_F(RecordListModelTest, RecordsGoneFromTheMiddleAndNewOnesAreRowLevelChanges) {
    show(records({9, 8, 7, 6}));
    clearSpies();
    // 8 leaves row 1. 10 at the top and 5 at the bottom are separate runs, so they come as two
    // inserts.
    show(records({10, 9, 7, 6, 5}));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(range(removed, 0), std::make_pair(1, 1));
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.count(), 5);
}

TEST_F(RecordListModelTest, ARecordThatChangesPlaceIsMoved) {
    show(records({1, 2, 3, 4}));
    clearSpies();
    // Bringing 3 to the top is reported as one move, not as a remove and an insert.
    show(records({3, 1, 2, 4}));
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(inserted.count() + removed.count() + reset.count(), 0);
}

TEST_F(RecordListModelTest, RepeatedIdentitiesAndScatteredChangesAreShownAsAReset) {
    show(records({1, 2, 3}));
    clearSpies();
    // A repeated identity (4, 4) cannot be matched row by row, so the model resets.
    show(records({4, 4, 3}));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(inserted.count() + removed.count(), 0);

    std::vector<BoardRecord> many;
    for (int id = 0; id < 200; ++id)
        many.push_back(record(id));
    show(many);
    clearSpies();
    std::vector<BoardRecord> everyThird;
    for (int id = 0; id < 200; id += 3)
        everyThird.push_back(record(id));
    // Keeping every third of 200 ids leaves 67 separate removal runs (66 pairs plus id 199). That
    // is more than the model allows before it resets instead.
    show(everyThird);
    EXPECT_EQ(reset.count(), 1) << "more than " << RecordListModel::maxStepsBeforeReset << " removal runs";
    EXPECT_EQ(removed.count(), 0);
}

// Lists that grow, shrink, change and reorder at random: the rows and every view that follows the
// signals always agree with the list.
TEST_F(RecordListModelTest, RandomSequencesOfListsKeepTheViewInStep) {
    // Eight fixed seeds make the random lists repeatable.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        for (int step = 0; step < 40; ++step) {
            std::vector<BoardRecord> list;
            for (std::int64_t id = 0; id < 40; ++id) {
                // Each id is kept with a chance of two in three, and one kept record in five gets
                // a changed name, so the lists grow, shrink and change.
                if (random() % 3 != 0)
                    list.push_back(record(id, random() % 5 == 0 ? "changed" : "same"));
            }
            if (random() % 4 == 0)
                std::swap(list[random() % list.size()], list[random() % list.size()]);
            show(std::move(list));
        }
    }
}

TEST_F(RecordListModelTest, RolesAreTheBoardsNamesAndRowsOutsideTheListAreEmpty) {
    show({record(3, "Ada")});
    EXPECT_EQ(model.roleNames().value(RecordListModel::firstRole), "id");
    EXPECT_EQ(model.roleOf("name"), RecordListModel::firstRole + 1);
    EXPECT_EQ(model.roleOf("nothing"), -1);
    // Only two roles exist, so the third reads as an invalid value, as do rows outside the list.
    EXPECT_FALSE(model.data(model.index(0, 0), RecordListModel::firstRole + 2).isValid());
    EXPECT_EQ(model.recordAt(1), nullptr);
    EXPECT_EQ(model.recordAt(-1), nullptr);
    ASSERT_NE(model.recordAt(0), nullptr);
    EXPECT_EQ((*model.recordAt(0))["Name"], Value("Ada"));

    QSignalSpy count(&model, &RecordListModel::countChanged);
    // Emptying the list emits countChanged once.
    show({});
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(model.count(), 0);
}

TEST_F(RecordListModelTest, PresentingAgainReportsEveryRowAndNothingForNoRows) {
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // presentAgain() emits nothing when there are no rows.
    model.presentAgain();
    EXPECT_EQ(changed.count(), 0) << "no rows, nothing to read again";

    show(records({5, 4, 3}));
    changed.clear();
    model.presentAgain();
    // With rows, presentAgain() reports them all in one dataChanged from row 0 to the last row.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 2);
}

} // namespace
} // namespace hallwise
