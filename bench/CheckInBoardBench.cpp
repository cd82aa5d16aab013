// hallwise-bench-checkin: the check-in board's incremental poll beside plain Qt models, in one run. The
// board holds 250 check-ins; each poll answers 250 records (one of them changed since the last poll, ten of
// them older than the board's 72 hours), which the board reads, merges by `Date_Time`, cuts by age, stores
// and shows. The server answers at once from memory, so what is timed is the kiosk's own work, as CPU time
// of the main thread, so that a busy machine adds nothing.

#include "BenchFigures.h"
#include "BenchScreens.h"
#include "CheckInPages.h"
#include "CheckInStore.h"
#include "PeerBoard.h"
#include "boards/BoardCells.h"
#include "checkin/CheckInStatusViewController.h"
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

constexpr int checkInCount = 250;
constexpr int repetitions = 31;
// Check-ins older than the board's 72 hours: each answer carries them and the board drops them.
constexpr int expiredCheckIns = 10;

// ---- The hotel's answers
// -----------------------------------------------------------------------------------

// Two busy days of check-ins (the first few older than the board keeps); in poll `round` one check-in the
// board shows has moved on: a room, a note, the next status.
std::string answerOfRound(int round) {
    static const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    const int changed = expiredCheckIns + round % (checkInCount - expiredCheckIns);
    Array records;
    for (int index = 0; index < checkInCount; ++index) {
        const bool moved = index == changed;
        services::CheckIn checkIn;
        checkIn.dateTime = index < expiredCheckIns ? now - 80 * 3600 - index : now - 48 * 3600 + index * 600;
        checkIn.location = "Zede-Dezur-001";
        checkIn.fields = {{"nameFirst1", "Guest"},
                          {"nameLast1", "Number " + std::to_string(index)},
                          {"address", std::to_string(index) + " Harbour Road"},
                          {"city", "Kelso"},
                          {"state", "ME"},
                          {"zip", "04011"},
                          {"phone", "555-01" + std::to_string(index % 100)},
                          {"email", "guest" + std::to_string(index) + "@example.com"},
                          {"nights", std::to_string(1 + index % 5)},
                          {"special1", index % 3 == 0 ? "Late arrival" : ""}};
        checkIn.status = moved ? services::CheckInStatus::modified : index % 4;
        checkIn.roomNumber = checkIn.status == 0 ? "" : std::to_string(100 + index % 40 * 10);
        checkIn.statusComment = moved ? "Room changed in round " + std::to_string(round) : "";
        checkIn.updateTime = checkIn.dateTime + (moved ? 3600 + round : 300);
        records.push_back(Value(services::CheckInPages::record(checkIn)));
    }
    return JSONRepresentation(Value(std::move(records))).value_or("[]");
}

// ---- Our board, whole, over a transport that answers from memory
// --------------------------------------------

class OurBoard {
public:
    explicit OurBoard(const QString& folder)
        : m_screens(folder) {
        m_screens.settings.setObject(Value("Zede-Dezur-001"), "MenuName");
        m_screens.transport.answer = [this](const TransportRequest&) { return *m_answer; };
    }

    double poll(const std::string& answer) {
        m_answer = &answer;
        const double ms = millisecondsOf([this] { m_board.updateEntries(); }, Timing::ThreadCpu);
        m_board.board().flushStore();
        return ms;
    }
    CheckInStatusViewController& board() { return m_board; }

private:
    BenchScreens m_screens;
    const std::string* m_answer = nullptr;
    CheckInStatusViewController m_board{m_screens.context};
};

// ---- The peer: QJsonDocument and a QStandardItemModel rebuilt on every poll
// -------------------------------------

double peerPoll(QStandardItemModel& model, const std::string& answer) {
    return millisecondsOf(
        [&] {
            peerRebuild(model, peerNewestRecords(answer, "Date_Time", 72),
                        [](QStandardItem& row, const QJsonObject& record) {
                            const int status = peerText(record, "status").toInt();
                            const QString room = peerText(record, "roomNumber");
                            row.setData(BoardCells::dateString(peerText(record, "Date_Time")), peerFirstRole);
                            row.setData(peerText(record, "Guest_Name"), peerFirstRole + 1);
                            row.setData(room.isEmpty() ? QStringLiteral("-") : room, peerFirstRole + 2);
                            row.setData(peerText(record, "email"), peerFirstRole + 3);
                            row.setData(BoardCells::statusIcon(status), peerFirstRole + 4);
                            row.setData(peerText(record, "status_comment"), peerFirstRole + 5);
                            row.setData(BoardCells::dateString(peerText(record, "updateTime")),
                                        peerFirstRole + 6);
                            row.setData(BoardCells::updateTimeShown(status), peerFirstRole + 7);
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
    std::printf("Check-in board: %d check-ins (%d past the 72-hour limit); an answer of %.0f KiB\n",
                checkInCount, expiredCheckIns, double(answers[0].size()) / 1024);
    std::printf("  %-64s %8s %8s %8s\n", "one incremental poll of 250 records (ms)", "best", "median",
                "worst");

    const auto ourPolls = [&](const QString& folder) {
        OurBoard board(folder);
        board.poll(answers[0]);
        std::vector<double> samples;
        for (int round = 1; round <= repetitions; ++round)
            samples.push_back(board.poll(answers[std::size_t(round)]));
        if (board.board().model()->rowCount() != checkInCount - expiredCheckIns)
            std::fprintf(stderr, "unexpected row count %d\n", board.board().model()->rowCount());
        return samples;
    };
    const std::vector<double> onDisk = ourPolls(disk.path() + "/board");
    printRow("ours: merge, age cut, store (on disk, off the main thread), rows", onDisk);
    printRow("ours: the same, store in RAM", ourPolls(memory->path() + "/board"));

    QStandardItemModel model;
    std::vector<double> peer;
    for (int round = 1; round <= repetitions; ++round)
        peer.push_back(peerPoll(model, answers[std::size_t(round)]));
    printRow("peer: QJsonDocument + QStandardItemModel rebuild (no store)", peer);

    const double goal = 5;
    std::printf("\ngoal: an incremental poll of 250 records within %.0f ms of main-thread work: %s (median "
                "%.3f ms)\n",
                goal, median(onDisk) <= goal ? "met" : "NOT met", median(onDisk));
    return median(onDisk) <= goal ? 0 : 1;
}

} // namespace
} // namespace hallwise

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    return hallwise::run();
}
