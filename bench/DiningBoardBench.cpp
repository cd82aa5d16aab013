// hallwise-bench-dining: the dining orders board beside plain Qt models, in one run. One poll of the board
// as staff see it every five seconds: the order list and the item list read, merged by identity, trimmed by
// age, stored and shown with each order's item counts. The server answers at once from memory, so what is
// timed is the kiosk's own work (the copy of the answer out of the transport included), as CPU time of the
// main thread, so that a busy machine adds nothing.

#include "BenchFigures.h"
#include "BenchScreens.h"
#include "DiningOrderPages.h"
#include "boards/BoardCells.h"
#include "dining/DiningOrderRows.h"
#include "dining/DiningStatusViewController.h"
#include "json/JsonConvenience.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardItemModel>

#include <cstdio>
#include <string>
#include <vector>

namespace hallwise {
namespace {

using namespace bench;

// The lists hold 250 orders with 8 items each, which is 2,000 items.
constexpr int orderCount = 250;
constexpr int itemsPerOrder = 8;
// Round 0 primes each board, and rounds 1 to 31 are timed.
constexpr int repetitions = 31;
// Orders older than the board's 72 hours: each poll's answers carry them and the board drops them.
constexpr int expiredOrders = 10;

// ---- The hotel's answers
// -----------------------------------------------------------------------------------

struct Answers {
    // These are the JSON texts of the order list and the item list, as the transport hands them
    // back.
    std::string orders;
    std::string items;
};

// The lists of a busy service period: orders of the last two days (the first few older than the board
// keeps), eight items each; in poll `round` one order the board shows has moved on and its items are ticked.
Answers answersOfRound(int round, bool changedOnly) {
    // Because this is static, the clock is read once, so every round shares the same timestamps
    // and only the moved order differs between rounds.
    static const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    const char* types[] = {"arrayAllFoods", "arrayBarFoods", "arrayMiniBarFoods"};
    // The moved order ranges from 10 to 249 and never falls among the expired ones; round 0 moves
    // index 10, and round 31 moves index 41.
    const int changed = expiredOrders + round % (orderCount - expiredOrders);
    Array orders;
    Array items;
    for (int index = 0; index < orderCount; ++index) {
        const bool moved = index == changed;
        // Answers that carry only changes hold just the moved order and its items.
        if (changedOnly && !moved)
            continue;
        services::DiningOrder order;
        order.id = 1000 + index;
        order.menuType = types[index % 3];
        // Here % and * group left to right; for example, index 53 gives 100 + 13 * 10 + 8 = 238.
        order.destination = std::to_string(100 + index % 40 * 10 + index % 9);
        // Expired orders are over 80 hours old. The rest start 48 hours ago in steps of 10
        // minutes, so index 249 is 6.5 hours old and still within 72 hours.
        order.createdAt = index < expiredOrders ? now - 80 * 3600 - index : now - 48 * 3600 + index * 600;
        order.status = moved ? services::DiningStatus::processing : index % 4;
        // The moved order's update time grows with the round, so each round's record differs from
        // the one before; round 5 gives createdAt + 65.
        order.updatedAt = order.createdAt + (moved ? 60 + round : 30);
        for (int line = 0; line < itemsPerOrder; ++line) {
            services::DiningItem item;
            item.id = order.id * 10 + line;
            item.orderId = order.id;
            item.description = "Dish " + std::to_string(line) + " of order " + std::to_string(order.id);
            item.amountCents = 1250 + line * 75;
            item.quantity = 1 + line % 3;
            item.status = moved && line <= round % itemsPerOrder ? services::DiningStatus::itemDone
                                                                 : services::DiningStatus::itemNotDone;
            item.createdAt = order.createdAt;
            item.updatedAt = order.updatedAt;
            // The total is summed before orderRecord is built, so the order carries the sum of its
            // items.
            order.totalCents += item.totalCents();
            items.push_back(services::DiningOrderPages::itemRecord(item));
        }
        orders.push_back(services::DiningOrderPages::orderRecord(order));
    }
    // If serialising fails, the answer falls back to an empty list.
    return {JSONRepresentation(Value(std::move(orders))).value_or("[]"),
            JSONRepresentation(Value(std::move(items))).value_or("[]")};
}

// ---- Our board, whole, over a transport that answers from memory
// --------------------------------------------

class OurBoard {
public:
    explicit OurBoard(const QString& folder)
        : m_screens(folder) {
        m_screens.settings.setObject(Value("grandhotel"), "CheckoutHotelName");
        // URLs containing "details_list" get the item list and all others get the order list. The
        // pointer is read when a request is made, so poll must set m_answers first.
        m_screens.transport.answer = [this](const TransportRequest& request) {
            return request.url.find("details_list") != std::string::npos ? m_answers->items
                                                                         : m_answers->orders;
        };
    }

    double poll(const Answers& answers) {
        m_answers = &answers;
        // Only updateEntries is timed, as CPU time of this thread.
        const double ms = millisecondsOf([this] { m_board.updateEntries(); }, Timing::ThreadCpu);
        // The stores are flushed after the timed part, so writing them is not counted in the
        // figure.
        m_board.orders().flushStore();
        m_board.items().flushStore();
        return ms;
    }
    DiningStatusViewController& board() { return m_board; }

private:
    BenchScreens m_screens;
    const Answers* m_answers = nullptr;
    // This is declared after m_screens, so it is built with an initialised context.
    DiningStatusViewController m_board{m_screens.context};
};

// ---- The peer: QJsonDocument, a hash of item counts and a QStandardItemModel rebuilt on every poll
// ------------

constexpr int peerFirstRole = Qt::UserRole + 1;

// The whole parse, tally and rebuild is timed, with nothing kept between polls except the model.
double peerPoll(QStandardItemModel& model, const Answers& answers) {
    return millisecondsOf(
        [&] {
            const QJsonArray orders =
                QJsonDocument::fromJson(QByteArray::fromStdString(answers.orders)).array();
            const QJsonArray items =
                QJsonDocument::fromJson(QByteArray::fromStdString(answers.items)).array();
            QHash<QString, DiningItemTally::Counts> counts;
            for (const QJsonValue& item : items) {
                const QJsonObject record = item.toObject();
                // operator[] inserts zero counts the first time an order id appears.
                DiningItemTally::Counts& order = counts[record["orderID"].toString()];
                ++order.items;
                // Any status other than untickedStatus counts as ticked.
                if (record["status"].toString().toInt() != DiningItemTally::untickedStatus)
                    ++order.ticked;
            }
            const qint64 oldest = QDateTime::currentSecsSinceEpoch() - 72 * 3600;
            std::vector<QJsonObject> kept;
            for (const QJsonValue& order : orders) {
                const QJsonObject record = order.toObject();
                // Timestamps are strings in the records. A value that is not a number converts to
                // 0 and is dropped.
                if (record["timestamp"].toString().toLongLong() >= oldest)
                    kept.push_back(record);
            }
            // Newest orders come first, and a stable sort keeps answer order for equal timestamps.
            std::stable_sort(kept.begin(), kept.end(), [](const QJsonObject& a, const QJsonObject& b) {
                return a["timestamp"].toString().toLongLong() > b["timestamp"].toString().toLongLong();
            });
            QList<QStandardItem*> rows;
            for (const QJsonObject& order : kept) {
                const int status = order["status"].toString().toInt();
                const QString id = order["orderID"].toString();
                auto* row = new QStandardItem;
                row->setData(BoardCells::dateString(order["timestamp"].toString()),
                             peerFirstRole + DiningOrderRows::CreatedTime);
                row->setData(id, peerFirstRole + DiningOrderRows::OrderID);
                row->setData(order["destination"].toString(), peerFirstRole + DiningOrderRows::Destination);
                row->setData(DiningOrderRows::menuLabel(order["strType"].toString()),
                             peerFirstRole + DiningOrderRows::MenuLabel);
                row->setData(QStringLiteral("$") + order["orderTotal"].toString(),
                             peerFirstRole + DiningOrderRows::OrderTotal);
                row->setData(BoardCells::statusIcon(status), peerFirstRole + DiningOrderRows::StatusIcon);
                row->setData(BoardCells::dateString(order["updateTime"].toString()),
                             peerFirstRole + DiningOrderRows::UpdateTime);
                // The update time is shown only when the status is non-zero.
                row->setData(status != 0, peerFirstRole + DiningOrderRows::UpdateTimeShown);
                // value gives zero counts for an order that has no items.
                row->setData(DiningOrderRows::statusText(status, counts.value(id)),
                             peerFirstRole + DiningOrderRows::StatusText);
                rows.push_back(row);
            }
            // clear deletes the previous items before the new rows go in.
            model.clear();
            model.invisibleRootItem()->appendRows(rows);
        },
        Timing::ThreadCpu);
}

// ---- The run
// ------------------------------------------------------------------------------------------------

int run() {
    const std::unique_ptr<QTemporaryDir> memory = memoryFolder();
    const QTemporaryDir disk;
    std::vector<Answers> whole;
    std::vector<Answers> changed;
    // Both kinds of answer are made for every round up front, so building them is never inside a
    // timing.
    for (int round = 0; round < repetitions + 1; ++round) {
        whole.push_back(answersOfRound(round, false));
        changed.push_back(answersOfRound(round, true));
    }
    std::printf("Dining board: %d orders (%d past the 72-hour limit) with %d items; answers of %.0f KiB and "
                "%.0f KiB\n",
                orderCount, expiredOrders, orderCount * itemsPerOrder, double(whole[0].orders.size()) / 1024,
                double(whole[0].items.size()) / 1024);
    std::printf("  %-64s %8s %8s %8s\n", "one poll, both lists (ms)", "best", "median", "worst");

    const auto ourPolls = [&](const QString& folder, const std::vector<Answers>& answers) {
        OurBoard board(folder);
        // A fresh board first takes the whole lists untimed, so the timed polls, even those with
        // changes only, meet a board that already shows every order.
        board.poll(whole[0]);
        std::vector<double> samples;
        for (int round = 1; round <= repetitions; ++round)
            samples.push_back(board.poll(answers[std::size_t(round)]));
        // The expected count is 250 − 10 = 240 rows, because the board drops orders older than 72
        // hours.
        if (board.board().model()->rowCount() != orderCount - expiredOrders)
            std::fprintf(stderr, "unexpected row count %d\n", board.board().model()->rowCount());
        return samples;
    };
    // Each run uses its own subfolder, so no store starts from another run's data.
    const std::vector<double> wholeOnDisk = ourPolls(disk.path() + "/whole", whole);
    printRow("ours: whole lists answered, one order moved on; store on disk", wholeOnDisk);
    printRow("ours: the same, store in RAM", ourPolls(memory->path() + "/whole", whole));
    printRow("ours: only what changed answered (the board's own asking)",
             ourPolls(disk.path() + "/since", changed));

    QStandardItemModel model;
    std::vector<double> peer;
    for (int round = 1; round <= repetitions; ++round)
        peer.push_back(peerPoll(model, whole[std::size_t(round)]));
    printRow("peer: QJsonDocument + QStandardItemModel rebuild (no store)", peer);

    const double goal = 5;
    std::printf("\ngoal: a poll of the whole lists within %.0f ms: %s (median %.3f ms)\n", goal,
                median(wholeOnDisk) <= goal ? "met" : "NOT met", median(wholeOnDisk));
    // The exit code is 1 when the median poll with the store on disk exceeds 5 ms.
    return median(wholeOnDisk) <= goal ? 0 : 1;
}

} // namespace
} // namespace hallwise

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Debug and info messages are switched off, so logging neither adds to the timed work nor
    // mixes with the table.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    return hallwise::run();
}
