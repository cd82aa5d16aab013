// hallwise-bench-services: the services board beside plain Qt models, in one run. A poll of the bridge's
// order list (the JSON body read, the orders replaced, sorted, stored and shown), the search as staff type a
// guest's name over 10,000 orders, and a housekeeping send of seven orders to the simulator run in this
// process, sent side by side as the kiosk sends them beside one after another.

#include "BenchFigures.h"
#include "CurlTransport.h"
#include "DemoServiceDay.h"
#include "QtDispatcher.h"
#include "QtScheduler.h"
#include "ServiceOrderPages.h"
#include "ServicesApp.h"
#include "UnixTime.h"
#include "boards/PollingBoard.h"
#include "net/Endpoints.h"
#include "net/ServerConnection.h"
#include "services/HotsosWebService.h"
#include "services/HouseCleanViewController.h"
#include "services/ServiceOrderRows.h"
#include "services/ServicesStatusViewController.h"
#include "settings/SettingsStore.h"
#include "json/JsonConvenience.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hallwise {
namespace {

struct BenchOptions {
    int repetitions = 15;
    int latencyMs = 20;
};

constexpr const char* usageText =
    "usage: hallwise-bench-services [--repetitions N] [--latency-ms N]\n"
    "Times the services board's poll and search beside plain Qt models, and a\n"
    "housekeeping send of 7 orders at the given bridge latency (default 20 ms).\n";

using namespace bench;

// ---- Orders as the bridge answers them -------------------------------------------------------------------

constexpr std::array firstNames{"Amélie", "Björn",  "Carlos", "Daniel", "Élodie", "Fatima",   "Giulia",
                                "Henrik", "Ingrid", "José",   "Kenji",  "Léa",    "Margaret", "Nuno",
                                "Olga",   "Priya",  "Rafael", "Søren",  "Tomás",  "Yuki"};
constexpr std::array lastNames{
    "Brandt",    "Durand", "Eriksson", "García",   "Hoffmann", "Ivanova", "Jönsson", "Kowalski", "Larsen",
    "Lindqvist", "Mendes", "Müller",   "Nakamura", "Novák",    "Okafor",  "Petrov",  "Raman",    "Rossi",
    "Schmidt",   "Tanaka", "Van Dijk", "Wójcik",   "Yilmaz",   "Zhang",   "O'Brien"};

// The order of id `id` in a large hotel that opened at `opening`: the demo day's orders (comments, statuses,
// staff) over 30 floors of 40 rooms, one room in eleven without a guest, one order about every hundred
// seconds.
services::ServiceOrder hotelOrder(std::int64_t id, std::int64_t opening) {
    static const std::vector<services::ServiceOrder> day = services::DemoServiceDay::orders(0);
    services::ServiceOrder order = day[std::size_t(id) % day.size()];
    order.id = id;
    order.locationId = (1 + id % 30) * 100 + 1 + (id / 30) % 40;
    if (id % 11 != 0)
        order.guestName = std::string(firstNames[std::size_t(id) % firstNames.size()]) + " " +
                          lastNames[std::size_t(id / 7) % lastNames.size()];
    order.createdAt = opening + id * 97;
    order.updatedAt = order.createdAt + 300;
    return order;
}

// The status page's answer: orders newestId - count + 1 to newestId, highest first (as the bridge sends
// them); `changedId`'s order has moved on to another status.
std::string statusBody(int count, std::int64_t newestId, std::int64_t changedId, std::int64_t opening) {
    Array records;
    records.reserve(std::size_t(count));
    for (std::int64_t id = newestId; id > newestId - count; --id) {
        services::ServiceOrder order = hotelOrder(id, opening);
        if (id == changedId)
            order.status = order.status == "STARTED" ? "COMPLETED" : "STARTED";
        records.push_back(services::ServiceOrderPages::recordOf(order));
    }
    return JSONRepresentation(Value(std::move(records))).value_or("[]");
}

// Two answers of `count` orders that differ as two polls in a row do: a new order came in (the oldest left
// the list) and one order changed its status.
struct PollBodies {
    std::string before;
    std::string after;
};

PollBodies pollBodies(int count) {
    const std::int64_t opening = services::UnixTime::now() - std::int64_t(count + 1) * 97;
    return {statusBody(count, count, 0, opening), statusBody(count, count + 1, count / 2, opening)};
}

// ---- Our board ------------------------------------------------------------------------------------------

struct PollSample {
    double parseMs = 0; ///< the bridge's background thread: the body read as JSON into the answer
    double boardMs = 0; ///< the main thread: the orders taken, sorted, stored, and the rows updated
    double total() const { return parseMs + boardMs; }
};

// The services board's engine as the board builds it (descriptor, rows, the answer's orders), over a
// settings store in `folder`; its fetch reads the body it is given, as the bridge does.
class ServicesBoard {
public:
    explicit ServicesBoard(const QString& folder)
        : m_settings(folder)
        , m_board(ServicesStatusViewController::descriptor(), m_settings, m_scheduler, m_dispatcher,
                  ServiceOrderRows::presenter(),
                  [this](const QString&, PollingBoard::Deliver deliver) { fetch(std::move(deliver)); }) {}

    PollSample poll(const std::string& body, Timing timing = Timing::Wall) {
        m_body = &body;
        m_timing = timing;
        const double totalMs = millisecondsOf([this] { m_board.pollNow(); }, timing);
        // The list is stored on a background queue; the next poll starts once it is written.
        m_board.flushStore();
        return {m_parseMs, totalMs - m_parseMs};
    }
    PollingBoard& board() { return m_board; }
    SettingsStore& settings() { return m_settings; }

private:
    void fetch(PollingBoard::Deliver deliver) {
        Dictionary answer;
        m_parseMs = millisecondsOf(
            [&] {
                answer = HotsosWebService::answerFor(Endpoints::serviceOrderStatus,
                                                     std::optional<std::string>(*m_body));
            },
            m_timing);
        deliver(ServicesStatusViewController::ordersOf(std::move(answer)));
    }

    SettingsStore m_settings;
    QtScheduler m_scheduler;
    QtDispatcher m_dispatcher;
    PollingBoard m_board;
    const std::string* m_body = nullptr;
    Timing m_timing = Timing::Wall;
    double m_parseMs = 0;
};

struct PollRow {
    std::string name;
    std::vector<PollSample> samples;

    double parse() const { return median(collect(&PollSample::parseMs)); }
    double board() const { return median(collect(&PollSample::boardMs)); }
    double total() const {
        std::vector<double> totals;
        for (const PollSample& sample : samples)
            totals.push_back(sample.total());
        return median(totals);
    }

private:
    std::vector<double> collect(double PollSample::*part) const {
        std::vector<double> values;
        for (const PollSample& sample : samples)
            values.push_back(sample.*part);
        return values;
    }
};

// Polls that each bring a change (the two answers in turn), after a first poll that filled the board.
PollRow changedPolls(const std::string& name, const QString& folder, const PollBodies& bodies,
                     int repetitions) {
    ServicesBoard board(folder);
    board.poll(bodies.after);
    PollRow row{name, {}};
    for (int i = 0; i < repetitions; ++i)
        row.samples.push_back(board.poll(i % 2 ? bodies.after : bodies.before));
    return row;
}

// Polls whose answer is the list the board shows already: nothing is stored, no row changes.
PollRow unchangedPolls(const QString& folder, const PollBodies& bodies, int repetitions) {
    ServicesBoard board(folder);
    board.poll(bodies.before);
    PollRow row{"ours: poll, nothing changed (nothing stored, no row updated)", {}};
    for (int i = 0; i < repetitions; ++i)
        row.samples.push_back(board.poll(bodies.before));
    return row;
}

// The store's write of the board's list alone (the two lists in turn), as the board writes it.
PollRow storeWrites(const std::string& name, const QString& folder, const PollBodies& bodies,
                    int repetitions) {
    ServicesBoard board(folder);
    board.poll(bodies.before);
    const Value before(board.board().fullList());
    board.poll(bodies.after);
    const Value after(board.board().fullList());
    PollRow row{name, {}};
    for (int i = 0; i < repetitions; ++i) {
        const Value& list = i % 2 ? after : before;
        const double ms = millisecondsOf(
            [&] { board.settings().writeSettingsData(list, ServicesStatusViewController::storedKey); });
        row.samples.push_back({0, ms});
    }
    return row;
}

// ---- The peer: QJsonDocument and a QStandardItemModel rebuilt on every poll -------------------------------

// The board's roles in the row's one item, and the text a search looks at (guest name and room).
constexpr int peerFirstRole = Qt::UserRole + 1;
constexpr int peerSearchRole = peerFirstRole + ServiceOrderRows::Comment + 1;

QStandardItem* peerItem(const QJsonObject& order) {
    const QString status = order["Status"].toString();
    const QString guest = order["Reservation"].toObject()["Name"].toString();
    const QString room = QString::number(order["Location"].toObject()["ID"].toInteger());
    const qint64 issue = order["IssueID"].toInteger();
    const QStringList& services = ServiceOrderRows::arrayServiceType();
    auto* item = new QStandardItem;
    item->setData(order["RequestTime"].toString(), peerFirstRole + ServiceOrderRows::RequestTime);
    item->setData(guest, peerFirstRole + ServiceOrderRows::GuestName);
    item->setData(room, peerFirstRole + ServiceOrderRows::RoomNumber);
    item->setData(issue >= 1 && issue <= services.size() ? services[issue - 1] : QString(),
                  peerFirstRole + ServiceOrderRows::ServiceName);
    item->setData(ServiceOrderRows::statusIcon(status), peerFirstRole + ServiceOrderRows::StatusIcon);
    item->setData(ServiceOrderRows::statusLineShown(status),
                  peerFirstRole + ServiceOrderRows::StatusLineShown);
    item->setData(status, peerFirstRole + ServiceOrderRows::StatusText);
    item->setData(order["Comment"].toString(), peerFirstRole + ServiceOrderRows::Comment);
    item->setData(guest + QLatin1Char('\n') + room, peerSearchRole);
    return item;
}

// One peer poll: the body read with QJsonDocument, sorted by ID highest first, the model rebuilt.
PollSample peerPoll(QStandardItemModel& model, const std::string& body) {
    PollSample sample;
    QJsonArray orders;
    sample.parseMs = millisecondsOf([&] {
        orders =
            QJsonDocument::fromJson(QByteArray::fromRawData(body.data(), qsizetype(body.size()))).array();
    });
    sample.boardMs = millisecondsOf([&] {
        std::vector<QJsonObject> sorted;
        sorted.reserve(std::size_t(orders.size()));
        for (const QJsonValue& order : orders)
            sorted.push_back(order.toObject());
        std::stable_sort(sorted.begin(), sorted.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a["ID"].toInteger() > b["ID"].toInteger();
        });
        QList<QStandardItem*> items;
        items.reserve(qsizetype(sorted.size()));
        for (const QJsonObject& order : sorted)
            items.push_back(peerItem(order));
        model.clear();
        model.invisibleRootItem()->appendRows(items);
    });
    return sample;
}

PollRow peerPolls(const PollBodies& bodies, int repetitions) {
    QStandardItemModel model;
    PollRow row{"peer: QJsonDocument + QStandardItemModel rebuild", {}};
    for (int i = 0; i < repetitions; ++i)
        row.samples.push_back(peerPoll(model, i % 2 ? bodies.after : bodies.before));
    return row;
}

// The rows' update alone: the list model shown one answer's records, then the other's, in turn.
PollRow rowUpdates(const QString& folder, const PollBodies& bodies, int repetitions) {
    ServicesBoard before(folder + "/before");
    ServicesBoard after(folder + "/after");
    before.poll(bodies.before);
    after.poll(bodies.after);
    RecordListModel model(ServiceOrderRows::presenter());
    model.setRecords(after.board().records());
    PollRow row{"  the rows' update alone (list model)", {}};
    for (int i = 0; i < repetitions; ++i) {
        std::vector<BoardRecord> next = (i % 2 ? after : before).board().records();
        row.samples.push_back({0, millisecondsOf([&] { model.setRecords(std::move(next)); })});
    }
    return row;
}

// ---- Poll table -----------------------------------------------------------------------------------------

void printPollRow(const PollRow& row) {
    char parse[16] = "-";
    if (row.parse() > 0)
        std::snprintf(parse, sizeof parse, "%.3f", row.parse());
    std::printf("  %-60s %9s %9.3f %9.3f\n", row.name.c_str(), parse, row.board(), row.total());
}

struct PollFigures {
    double mainThread = 0; ///< the poll on the main thread, the store on disk written in the background
};

// Our poll of `count` orders with the store on disk and in memory, its parts (the store's write, the rows'
// update), the poll that changes nothing, and the peer.
PollFigures measurePolls(int count, const BenchOptions& options) {
    const PollBodies bodies = pollBodies(count);
    std::printf("\n%d orders, answer of %.2f MiB (the board's answer limit: %zu MiB)\n", count,
                double(bodies.before.size()) / AnswerLimits::mebibyte,
                AnswerLimits::boardList / AnswerLimits::mebibyte);
    std::printf("  %-60s %9s %9s %9s\n", "", "parse ms", "main ms", "total ms");
    const QTemporaryDir disk;
    const std::unique_ptr<QTemporaryDir> memory = memoryFolder();
    const int repetitions = options.repetitions;
    const PollRow onDisk = changedPolls("ours: poll, one order new, one changed; store on disk", disk.path(),
                                        bodies, repetitions);
    const PollRow inMemory = changedPolls("ours: the same, store in RAM (no wait for the disk)",
                                          memory->path(), bodies, repetitions);
    const PollRow writeOnDisk = storeWrites("  the store's write alone (background queue), on disk",
                                            disk.path(), bodies, repetitions);
    const PollRow writeInMemory = storeWrites("  the store's write alone (background queue), in RAM",
                                              memory->path(), bodies, repetitions);
    for (const PollRow& row :
         {onDisk, inMemory, writeOnDisk, writeInMemory, rowUpdates(memory->path(), bodies, repetitions),
          unchangedPolls(memory->path(), bodies, repetitions), peerPolls(bodies, repetitions)})
        printPollRow(row);
    return {onDisk.total()};
}

// ---- Search ---------------------------------------------------------------------------------------------

// Returns the slowest keystroke's median of ours.
double measureSearch(int count, const BenchOptions& options) {
    const PollBodies bodies = pollBodies(count);
    const QTemporaryDir folder;
    ServicesBoard ours(folder.path());
    ours.poll(bodies.before);
    QStandardItemModel peerModel;
    peerPoll(peerModel, bodies.before);
    QSortFilterProxyModel peer;
    peer.setSourceModel(&peerModel);
    peer.setFilterRole(peerSearchRole);
    peer.setFilterCaseSensitivity(Qt::CaseInsensitive);

    std::vector<KeystrokeRow> rows;
    for (const QString& text : keystrokes(QStringLiteral("lindqvist")))
        rows.push_back({text, {}, {}, 0, 0});
    for (int i = 0; i < options.repetitions; ++i) {
        for (KeystrokeRow& row : rows) {
            row.oursMs.push_back(millisecondsOf([&] { ours.board().setSearchText(row.text); }));
            row.peerMs.push_back(millisecondsOf([&] { peer.setFilterFixedString(row.text); }));
            row.oursRows = ours.board().model().rowCount();
            row.peerRows = peer.rowCount();
        }
    }
    std::printf("\nSearch over %d orders, a guest's name typed and deleted (guest name and room, any case)\n",
                count);
    std::printf("  %-12s %12s %12s %10s %10s\n", "search text", "ours ms", "peer ms", "ours rows",
                "peer rows");
    double slowest = 0;
    std::vector<double> oursAll;
    std::vector<double> peerAll;
    for (const KeystrokeRow& row : rows) {
        std::printf("  %-12s %12.3f %12.3f %10d %10d\n", ("\"" + row.text + "\"").toUtf8().constData(),
                    median(row.oursMs), median(row.peerMs), row.oursRows, row.peerRows);
        slowest = std::max(slowest, median(row.oursMs));
        oursAll.insert(oursAll.end(), row.oursMs.begin(), row.oursMs.end());
        peerAll.insert(peerAll.end(), row.peerMs.begin(), row.peerMs.end());
    }
    std::printf("  %-12s %12.3f %12.3f   (median of every keystroke)\n", "all", median(oursAll),
                median(peerAll));
    return slowest;
}

// ---- Housekeeping send ----------------------------------------------------------------------------------

constexpr int ordersPerSend = 7;

// Runs the main thread's events until `done` holds; false after 60 s.
bool waitUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(60000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return done();
}

// The n-th service of the housekeeping screen for one room, as the screen fills an order.
HotsosWebService::Order housekeepingOrder(int service) {
    HotsosWebService::Order order;
    order.issueId = service + 1;
    order.roomId = 1204;
    order.comment = QStringLiteral("Two firm pillows, no feathers, and fresh towels");
    order.actionTime = HouseCleanViewController::actionTime(QStringLiteral("2026-03-02 14:30"));
    return order;
}

struct SendSample {
    double ms = 0;
    int failed = 0; ///< answers other than an order (code 1)
};

// Seven orders, all sent at once (each on a background thread of its own, as the kiosk does) or each after
// the previous one's answer; timed until the last answer is on the main thread.
SendSample send(const HotsosWebService& bridge, bool parallel) {
    struct Count {
        int answered = 0;
        int failed = 0;
    };
    // Shared with the answers, so that one later than the wait finds it still there.
    const auto count = std::make_shared<Count>();
    const auto delegate = [count](const Dictionary& answer) {
        ++count->answered;
        count->failed += answer["ReponderCode"] != Value(HotsosWebService::codeAnswered);
    };
    const double start = nowMs(Timing::Wall);
    for (int service = 0; service < ordersPerSend; ++service) {
        bridge.createServiceOrder(housekeepingOrder(service), delegate);
        if (!parallel && !waitUntil([&] { return count->answered == service + 1; }))
            break;
    }
    const bool complete = waitUntil([&] { return count->answered == ordersPerSend; });
    return {nowMs(Timing::Wall) - start, count->failed + (complete ? 0 : ordersPerSend - count->answered)};
}

struct SendRow {
    std::string name;
    std::vector<double> ms;
    int failed = 0;
};

std::optional<std::vector<SendRow>> measureSends(const BenchOptions& options) {
    const QTemporaryDir simulatorFolder;
    services::ServicesOptions serviceOptions;
    serviceOptions.dataDir = simulatorFolder.path().toStdString();
    serviceOptions.bridgeLatency = std::chrono::milliseconds(options.latencyMs);
    services::ServicesApp simulator(serviceOptions, services::RequestLog([](const std::string&) {}));
    if (const auto error = simulator.start()) {
        std::fprintf(stderr, "hallwise-bench-services: simulator: %s\n", error->c_str());
        return std::nullopt;
    }
    CurlTransport transport;
    const ServerConnection connection(transport, HostDirectory([&simulator](std::string_view key) {
                                          for (const HostRole role : allHostRoles)
                                              if (hostRoleSettingsKey(role) == key)
                                                  return std::optional(simulator.server().baseUrl(role));
                                          return std::optional<std::string>();
                                      }));
    QtDispatcher dispatcher;
    const HotsosWebService bridge(connection, dispatcher);
    std::vector<SendRow> rows{{"ours: side by side (as the kiosk sends)", {}, 0},
                              {"one after another", {}, 0}};
    send(bridge, true); // the first connections and the page's first answers
    for (int i = 0; i < options.repetitions; ++i) {
        for (std::size_t mode = 0; mode < rows.size(); ++mode) {
            const SendSample sample = send(bridge, mode == 0);
            rows[mode].ms.push_back(sample.ms);
            rows[mode].failed += sample.failed;
        }
    }
    simulator.stop();
    return rows;
}

// Returns the ratio of the parallel median to the one-after-another median; nothing when a send failed.
std::optional<double> printSends(const std::vector<SendRow>& rows, const BenchOptions& options) {
    std::printf(
        "\nHousekeeping send of %d orders, bridge pages answering after %d ms (simulator in process)\n",
        ordersPerSend, options.latencyMs);
    std::printf("  %-42s %10s %10s %12s\n", "", "median ms", "best ms", "failed");
    for (const SendRow& row : rows)
        std::printf("  %-42s %10.1f %10.1f %12d\n", row.name.c_str(), median(row.ms), best(row.ms),
                    row.failed);
    const bool ok = std::all_of(rows.begin(), rows.end(), [](const SendRow& row) { return row.failed == 0; });
    return ok ? std::optional(median(rows[0].ms) / median(rows[1].ms)) : std::nullopt;
}

// ---- Run ------------------------------------------------------------------------------------------------

std::optional<int> wholeNumber(const QString& text, int least) {
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number >= least ? std::optional(number) : std::nullopt;
}

std::optional<BenchOptions> parseOptions(const QStringList& args) {
    BenchOptions options;
    if (args.size() % 2 != 0)
        return std::nullopt;
    for (qsizetype i = 0; i < args.size(); i += 2) {
        if (args[i] == "--repetitions" && wholeNumber(args[i + 1], 1))
            options.repetitions = *wholeNumber(args[i + 1], 1);
        else if (args[i] == "--latency-ms" && wholeNumber(args[i + 1], 0))
            options.latencyMs = *wholeNumber(args[i + 1], 0);
        else
            return std::nullopt;
    }
    return options;
}

void printGoal(const char* what, double value, const char* unit, double goal) {
    std::printf("  %-42s %9.3f %-2s  (at most %g %s)  %s\n", what, value, unit, goal, unit,
                value <= goal ? "met" : "NOT met");
}

int run(const QStringList& args) {
    const auto options = parseOptions(args);
    if (!options) {
        std::fputs(usageText, stderr);
        return 2;
    }
    std::printf("Services board, medians of %d repetitions (parse: the bridge's background thread; main: the "
                "board on the main thread)\n",
                options->repetitions);
    const PollFigures poll250 = measurePolls(250, *options);
    measurePolls(10000, *options);
    const double slowestKeystroke = measureSearch(10000, *options);
    const auto sends = measureSends(*options);
    const std::optional<double> ratio = sends ? printSends(*sends, *options) : std::nullopt;

    std::printf("\nGoals\n");
    printGoal("poll of 250 orders, main thread", poll250.mainThread, "ms", 5);
    printGoal("slowest keystroke over 10,000 orders", slowestKeystroke, "ms", 1);
    if (ratio)
        printGoal("send side by side / one after another", *ratio, "x", 0.3);
    else
        std::printf("  send: FAILED (an order was not answered)\n");
    return ratio ? 0 : 1;
}

} // namespace
} // namespace hallwise

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Log lines of every poll and request would be timed too; warnings still show.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    return hallwise::run(app.arguments().mid(1));
}
