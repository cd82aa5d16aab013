// hallwise-bench-checkout-board: the check-out board's poll at its 250-record cap beside plain Qt models, in
// one run. Each poll answers 250 requests in every state (one of them changed since the last poll); the board
// reads them, merges their charges, runs the processing's checks on each (folio e-mails, failed check-out
// reports; their posts answered "0"), merges by `InputTime`, cuts by age and cap, stores, shows, and answers
// the newest new request with generated charges. The servers answer at once from memory, so what is timed
// is the kiosk's own work, as CPU time of the main thread, so that a busy machine adds nothing.

#include "BenchFigures.h"
#include "BenchScreens.h"
#include "PeerBoard.h"
#include "checkout/CheckOutRecord.h"
#include "checkout/CheckOutStatusViewController.h"
#include "checkout/ReceiptWriter.h"
#include "json/JsonConvenience.h"

#include <QCoreApplication>
#include <QDateTime>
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

constexpr int requestCount = 250;
constexpr int repetitions = 31;

// ---- The hotel's answers
// -----------------------------------------------------------------------------------

std::string charges(int index) {
    Array items;
    for (int item = 0; item < 4; ++item) {
        items.push_back(Value(Dictionary{{"RN", Value(std::to_string(100 + index))},
                                         {"G#", Value("134542")},
                                         {"F#", Value("2")},
                                         {"FD", Value("Y")},
                                         {"BD", Value("Main Bar")},
                                         {"BI", Value(std::to_string(499 + item * 100))},
                                         {"DC", Value("6040")},
                                         {"DA", Value("240101")},
                                         {"TI", Value("10150" + std::to_string(item))}}));
    }
    return JSONRepresentation(Value(std::move(items))).value_or("[]");
}

std::string balance(int index) {
    return JSONRepresentation(Value(Array{Value(Dictionary{{"RN", Value(std::to_string(100 + index))},
                                                           {"G#", Value("134542")},
                                                           {"BA", Value("2296")},
                                                           {"DA", Value("240101")},
                                                           {"TI", Value("101500")}})}))
        .value_or("[]");
}

// Eleven days of requests in every state: new, on their way, answered "OK" (some asking for their folio),
// refused "CD" and "FX" (to be reported), cancelled; in poll `round` one of them has moved on.
std::string answerOfRound(int round) {
    static const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    const int changed = round % requestCount;
    const char* codes[] = {"OK", "OK", "CD", "FX", "NG"};
    Array records;
    for (int index = 0; index < requestCount; ++index) {
        const int status = index % 7 == 0 ? 0 : index % 11 == 0 ? 5 : 2;
        const bool roomBill = index % 6 == 0;
        const std::string code = status == 2 ? codes[index % 5] : "";
        const bool answered = status == 2 && code == "OK";
        records.push_back(Value(Dictionary{
            {"ID", Value(std::to_string(index))},
            {"InputTime", Value(std::to_string(now - 11 * 24 * 3600 + index * 3600))},
            {"RoomNumber", Value(std::to_string(100 + index))},
            {"LastName",
             Value(index % 2 ? "Guest, Number " + std::to_string(index) : "Guest" + std::to_string(index))},
            {"RequestType", Value(roomBill ? "RoomBill" : "CheckOut")},
            {"Status", Value(std::to_string(status))},
            {"XI", Value(answered ? charges(index) : "")},
            {"XB", Value(answered || code == "FX" ? balance(index) : "")},
            {"RoomBillStatus", Value(roomBill ? code : "")},
            {"CheckoutStatus", Value(roomBill ? "" : code)},
            {"UpdateTime",
             Value(std::to_string(now - 11 * 24 * 3600 + index * 3600 + (index == changed ? round : 0)))},
            {"CT", Value(index == changed ? "Moved on in round " + std::to_string(round) : "")},
            {"A0", Value("guest" + std::to_string(index) + "@example.com")},
            {"AutoEmail", Value(index % 3 == 0 ? "1" : "0")},
            {"AutoEmailUpdateTime", Value("0")},
            {"ErrorUpdateTime", Value("0")}}));
    }
    return JSONRepresentation(Value(std::move(records))).value_or("[]");
}

// ---- Our board, whole, over a transport that answers from memory
// --------------------------------------------

// Never asked to draw: the property server answers every folio check "0".
class NoReceipt : public ReceiptWriter {
public:
    QByteArray write(const Value&, Layout, const QString&) const override { return {}; }
};

class OurBoard {
public:
    explicit OurBoard(const QString& folder)
        : m_screens(folder) {
        m_screens.settings.setObject(Value("Zede-Dezur-001"), "MenuName");
        m_screens.transport.answer = [this](const TransportRequest& request) {
            return request.url.ends_with("/front_list.php") ? *m_answer : std::string("0");
        };
    }

    double poll(const std::string& answer) {
        m_answer = &answer;
        const double ms = millisecondsOf([this] { m_board.updateEntries(); }, Timing::ThreadCpu);
        m_board.board().flushStore();
        return ms;
    }
    CheckOutStatusViewController& board() { return m_board; }

private:
    BenchScreens m_screens;
    const std::string* m_answer = nullptr;
    NoReceipt m_receipts;
    CheckOutStatusViewController m_board{{m_screens.context, {}, &m_receipts, {}}};
};

// ---- The peer: QJsonDocument and a QStandardItemModel rebuilt on every poll
// -------------------------------------

double peerPoll(QStandardItemModel& model, const std::string& answer) {
    return millisecondsOf(
        [&] {
            peerRebuild(model, peerNewestRecords(answer, "InputTime", 288),
                        [](QStandardItem& row, const QJsonObject& record) {
                            const char* keys[] = {
                                "InputTime",     "LastName", "RoomNumber", "A0", "Status",
                                "UpdateTime",    "CT",       "XB",         "XI", "RequestType",
                                "CheckoutStatus"};
                            int role = peerFirstRole;
                            for (const char* key : keys)
                                row.setData(peerText(record, key), role++);
                        });
        },
        Timing::ThreadCpu);
}

// ---- The run
// ------------------------------------------------------------------------------------------------

int run() {
    const std::unique_ptr<QTemporaryDir> memory = memoryFolder();
    const QTemporaryDir disk;
    std::vector<std::string> answers;
    for (int round = 0; round < repetitions + 1; ++round)
        answers.push_back(answerOfRound(round));
    std::printf("Check-out board: %d requests in every state; an answer of %.0f KiB\n", requestCount,
                double(answers[0].size()) / 1024);
    std::printf("  %-64s %8s %8s %8s\n", "one poll of 250 requests with their processing (ms)", "best",
                "median", "worst");

    const auto ourPolls = [&](const QString& folder) {
        OurBoard board(folder);
        board.poll(answers[0]);
        std::vector<double> samples;
        for (int round = 1; round <= repetitions; ++round)
            samples.push_back(board.poll(answers[std::size_t(round)]));
        if (board.board().model()->rowCount() != requestCount)
            std::fprintf(stderr, "unexpected row count %d\n", board.board().model()->rowCount());
        return samples;
    };
    const std::vector<double> onDisk = ourPolls(disk.path() + "/board");
    printRow("ours: merge, checks, answer, store (on disk, off the main thread)", onDisk);
    printRow("ours: the same, store in RAM", ourPolls(memory->path() + "/board"));

    QStandardItemModel model;
    std::vector<double> peer;
    for (int round = 1; round <= repetitions; ++round)
        peer.push_back(peerPoll(model, answers[std::size_t(round)]));
    printRow("peer: QJsonDocument + QStandardItemModel rebuild (no checks, no store)", peer);

    const double goal = 5;
    std::printf("\ngoal: a poll of 250 requests with their processing within %.0f ms of our own work: %s "
                "(median %.3f ms, worst %.3f ms)\n",
                goal, median(onDisk) <= goal ? "met" : "NOT met", median(onDisk), worst(onDisk));
    return median(onDisk) <= goal ? 0 : 1;
}

} // namespace
} // namespace hallwise

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    return hallwise::run();
}
