// hallwise-bench-departures: the front desk's search as the guest types, over 10,000 departures, beside
// QSortFilterProxyModel on the same rows in one run. Ours: the departures' folded keys made once per list,
// then per keystroke the prefix search (last name or room, ignoring case and diacritics) and the results
// handed to the results list model. The peer: a QStandardItemModel of the same rows, sorted by room and
// reservation, filtered per keystroke by a case-insensitive regular expression on the name and the room
// (Qt's filters cannot ignore diacritics, so the peer finds fewer rows for "smi" than there are).

#include "BenchFigures.h"
#include "foundation/TextConversion.h"
#include "frontdesk/DepartureRecords.h"
#include "frontdesk/DepartureSearch.h"
#include "frontdesk/GDListController.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace hallwise {
namespace {

using namespace bench;

constexpr int departureCount = 10000;
constexpr int repetitions = 15;
// The peer's filter role holds the name and the room joined by a newline, so one expression
// anchored with (^|\n) can match at the start of either field but not in the middle of one.
constexpr int peerSearchRole = Qt::UserRole + 1;
// The sort role holds the room and the reservation joined by a tab, so rows order by room and then
// by reservation. Both are compared as text, so "1000" sorts before "999".
constexpr int peerSortRole = Qt::UserRole + 2;

// Several names begin with "Sm", with or without diacritics, for example "Smith" and "Šmíd". A
// folded prefix search for "smi" finds both, while a case-insensitive expression finds only the
// plain one.
constexpr const char* lastNames[] = {
    "Smith",  "Šmíd",      "Smétana", "Smolarek", "Smyth",    "Müller",   "Østergaard", "Núñez",
    "Dvořák", "O'Brien",   "Lefèvre", "Nguyễn",   "Çelik",    "García",   "Kowalczyk",  "Weiß",
    "Björk",  "Nakamura",  "Rossi",   "Brontë",   "Høgh",     "Żukowski", "Ibáñez",     "Jönsson",
    "Kovač",  "Lindqvist", "Moreau",  "Novák",    "Öztürk",   "Petrović", "Schäfer",    "Tanaka",
    "Varga",  "Wójcik",    "Yılmaz",  "Zapata",   "Ångström", "Dubois",   "Fernández",  "Håkansson"};
constexpr const char* firstNames[] = {"Anna", "Jiří", "Léa",  "Zoë",   "José",  "Åsa",   "Björn", "Siobhán",
                                      "Emre", "Yūko", "Inés", "Paweł", "Märta", "Đorđe", "Chloé", "Lars"};

// 10,000 departures with "Last, First" names (a number keeps each name apart), rooms of 3 to 5 digits.
Array departures() {
    // With a fixed seed every run builds the same rows, so figures and row counts can be compared
    // between runs.
    std::mt19937 random(20261213);
    // The bounds are inclusive, so rooms have 3 digits (100) up to 5 digits (30999).
    std::uniform_int_distribution<int> room(100, 30999);
    Array records;
    records.reserve(departureCount);
    for (int i = 0; i < departureCount; ++i) {
        // Ids run from 100000 to 109999 and are reused in the reservation number as "R" plus the
        // id.
        const std::string id = std::to_string(100000 + i);
        // The same engine draws the last name, then the first name, then the room for each record.
        // Changing the order of these draws changes every row after it.
        std::string name = lastNames[random() % std::size(lastNames)];
        // Every third record gets "-" and i % 97 appended; for example, i = 99 gives the suffix
        // "-2".
        if (i % 3 == 0)
            name.append(1, '-').append(std::to_string(i % 97));
        name += ", ";
        name += firstNames[random() % std::size(firstNames)];
        const std::string roomNumber = std::to_string(room(random));
        // Every seventh record (i % 7 == 0) is flagged as checked out, and the update times rise
        // by one per record.
        records.push_back(Value(Dictionary{{"ID", Value(id)},
                                           {"LastName", Value(name)},
                                           {"RoomNumber", Value(roomNumber)},
                                           {"ReservtionNumber", Value("R" + id)},
                                           {"GuestDepartureDate", Value("261213")},
                                           {"CheckoutFlag", Value(i % 7 == 0 ? "1" : "0")},
                                           {"UpdateTime", Value(std::to_string(1700000000 + i))}}));
    }
    return records;
}

void fillPeer(QStandardItemModel& model, const Array& records) {
    for (const Value& record : records) {
        // Fields are read through DepartureRecords::text, so the peer sees the same strings as the
        // search.
        const QString name =
            QString::fromStdString(DepartureRecords::text(record, DepartureRecords::LastName));
        const QString room =
            QString::fromStdString(DepartureRecords::text(record, DepartureRecords::RoomNumber));
        const QString reservation =
            QString::fromStdString(DepartureRecords::text(record, DepartureRecords::ReservtionNumber));
        auto* item = new QStandardItem(name);
        item->setData(name + QLatin1Char('\n') + room, peerSearchRole);
        item->setData(room + QLatin1Char('\t') + reservation, peerSortRole);
        // After appendRow the model owns the item and deletes it with the model.
        model.appendRow(item);
    }
}

int run() {
    const Array records = departures();
    std::vector<double> indexMs;
    std::shared_ptr<const DepartureSearch> search;
    for (int i = 0; i < repetitions; ++i)
        indexMs.push_back(millisecondsOf([&] { search = DepartureSearch::over(records); }));
    GDListController ours;

    QStandardItemModel peerModel;
    // Filling the peer model is timed once, as a setup figure rather than per keystroke.
    const double peerFillMs = millisecondsOf([&] { fillPeer(peerModel, records); });
    QSortFilterProxyModel peer;
    peer.setSourceModel(&peerModel);
    peer.setFilterRole(peerSearchRole);
    peer.setSortRole(peerSortRole);
    // The roles must be set before sort(0), so the proxy sorts by the room and reservation text.
    const double peerSortMs = millisecondsOf([&] { peer.sort(0); });

    std::vector<KeystrokeRow> rows;
    // There are three words: a plain name, a name with diacritics and a room prefix. Each adds one
    // row per text that keystrokes gives for it.
    for (const char* word : {"Smith", "Šmíd", "1204"}) {
        for (const QString& text : keystrokes(QString::fromUtf8(word), 1))
            rows.push_back({text, {}, {}, 0, 0});
    }
    // Every repetition goes through all the keystrokes in order, so each sample of a text comes
    // from the same point in the typing.
    for (int i = 0; i < repetitions; ++i) {
        for (KeystrokeRow& row : rows) {
            // The time for ours covers both the search and handing the results to the list
            // controller.
            row.oursMs.push_back(millisecondsOf([&] { ours.setArrayGD(search->matches(row.text)); }));
            // The expression is built outside the timed part, and escape makes characters such as
            // the apostrophe in "O'Brien" literal. Only the refiltering is timed.
            const QRegularExpression pattern(QStringLiteral("(^|\n)") + QRegularExpression::escape(row.text),
                                             QRegularExpression::CaseInsensitiveOption);
            row.peerMs.push_back(millisecondsOf([&] { peer.setFilterRegularExpression(pattern); }));
            // The counts are overwritten on every repetition. They come out the same each time
            // because the rows are fixed.
            row.oursRows = int(ours.arrayGD().size());
            row.peerRows = peer.rowCount();
        }
    }

    std::printf("Departure search over %d departures, medians of %d repetitions\n", departureCount,
                repetitions);
    std::printf(
        "  folded keys made once per list (ours): %.3f ms; peer model filled %.3f ms, sorted %.3f ms\n",
        median(indexMs), peerFillMs, peerSortMs);
    std::printf("\n  %-12s %12s %12s %10s %10s\n", "typed", "ours ms", "peer ms", "ours rows", "peer rows");
    std::vector<double> oursAll;
    std::vector<double> peerAll;
    double oursSlowest = 0;
    double peerSlowest = 0;
    for (const KeystrokeRow& row : rows) {
        std::printf("  %-12s %12.3f %12.3f %10d %10d\n", ("\"" + row.text + "\"").toUtf8().constData(),
                    median(row.oursMs), median(row.peerMs), row.oursRows, row.peerRows);
        // "Slowest" is the largest per-keystroke median, not the single slowest sample.
        oursSlowest = std::max(oursSlowest, median(row.oursMs));
        peerSlowest = std::max(peerSlowest, median(row.peerMs));
        // All samples are pooled for the overall median.
        oursAll.insert(oursAll.end(), row.oursMs.begin(), row.oursMs.end());
        peerAll.insert(peerAll.end(), row.peerMs.begin(), row.peerMs.end());
    }
    std::printf("  %-12s %12.3f %12.3f   (median of every keystroke)\n", "all", median(oursAll),
                median(peerAll));
    std::printf("  %-12s %12.3f %12.3f   (the slowest keystroke's median)\n", "slowest", oursSlowest,
                peerSlowest);
    std::printf("\nGoal\n  slowest keystroke over %d departures %9.3f ms  (at most 1 ms)  %s\n",
                departureCount, oursSlowest, oursSlowest <= 1.0 ? "met" : "NOT met");
    return 0;
}

} // namespace
} // namespace hallwise

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return hallwise::run();
}
