#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"

#include "ChildProcess.h"
#include "TempDataDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <thread>

using namespace hallwise;
using hallwise::test::ChildProcess;
using hallwise::test::TempDataDir;

namespace {

// The last number a child reported as one line per completed write; 0 when none.
long lastReported(const std::string& reports) {
    std::istringstream lines(reports);
    long last = 0;
    for (long n; lines >> n;)
        last = n;
    return last;
}

// Checks made in a child process, reported to the parent as one line per failed check.
class ChildChecks {
public:
    explicit ChildChecks(int reportFd)
        : m_fd(reportFd) {}
    void expect(bool condition, const std::string& what) {
        if (!condition)
            test::writeAll(m_fd, what + "\n");
    }

private:
    int m_fd;
};

// One write of a record whose parts must always agree: the counter and a payload made from it.
Value stateFor(long n) {
    return Value(Dictionary{{"n", Value(std::int64_t{n})},
                            {"payload", Bytes{std::string(64 * 1024, char('a' + n % 26))}}});
}

} // namespace

// A writer killed at any moment leaves a readable store that holds the last write it completed (or the
// one it was making), never a torn one, and nothing is set aside.
TEST(SettingsStoreProcessTest, KilledWriterLeavesTheLastCompletedWrite) {
    TempDataDir dir;
    std::mt19937 random(7);
    long progressSeen = 0;
    for (int round = 0; round < 8; ++round) {
        const long start = progressSeen;
        ChildProcess writer([&dir, start](int report) {
            SettingsStore store(dir.path());
            for (long n = start + 1;; ++n) {
                if (!store.setObject(stateFor(n), "state"))
                    return 1;
                test::writeAll(report, std::to_string(n) + "\n");
            }
        });
        ASSERT_TRUE(writer.started());
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 60));
        writer.kill();
        const long completed = std::max(lastReported(writer.reports()), start);

        SettingsStore store(dir.path());
        const auto state = store.objectForKey("state");
        if (completed == 0 && !state)
            continue; // killed before its first write finished
        ASSERT_TRUE(state) << "round " << round;
        const long n = static_cast<long>((*state)["n"].integer().value_or(-1));
        EXPECT_TRUE(n == completed || n == completed + 1)
            << "round " << round << ": " << n << " vs " << completed;
        EXPECT_EQ(*state, stateFor(n)) << "round " << round;
        progressSeen = n;
    }
    EXPECT_GT(progressSeen, 0) << "the writer never completed a write";
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("settings.store.corrupt-*")}).isEmpty());
}

// The kiosk and the admin tool (two processes), each with threads, write different keys at once.
TEST(SettingsStoreProcessTest, ProcessesAndThreadsWritingAtOnceLoseNoUpdate) {
    TempDataDir dir;
    constexpr int writesPerWriter = 30;
    auto writeKeys = [&dir](const std::string& prefix) {
        SettingsStore store(dir.path());
        bool ok = true;
        for (int i = 0; i < writesPerWriter; ++i)
            ok = store.setObject(prefix + std::to_string(i), prefix + std::to_string(i)) && ok;
        return ok;
    };
    ChildProcess first([&](int) { return writeKeys("p1-") ? 0 : 1; });
    ChildProcess second([&](int) { return writeKeys("p2-") ? 0 : 1; });
    std::thread threadA([&] { EXPECT_TRUE(writeKeys("ta-")); });
    std::thread threadB([&] { EXPECT_TRUE(writeKeys("tb-")); });
    threadA.join();
    threadB.join();
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);

    SettingsStore store(dir.path());
    EXPECT_EQ(store.keys().size(), std::size_t(4 * writesPerWriter));
    for (const std::string prefix : {"p1-", "p2-", "ta-", "tb-"}) {
        for (int i = 0; i < writesPerWriter; ++i) {
            const std::string key = prefix + std::to_string(i);
            EXPECT_EQ(store.stringForKey(key), key);
        }
    }
}

// A store whose file cannot be opened or read for a while (an I/O error, not damage) leaves it where it
// is, refuses writes meanwhile instead of writing a partial view over it, and sees every stored value
// again once the file can be read. The open-file limit is set in a child, so that it stays there.
TEST(SettingsStoreProcessTest, FileThatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
    namespace fs = std::filesystem;
    struct Fault {
        const char* name;
        std::function<bool(const TempDataDir&)> apply;
        std::function<bool(const TempDataDir&)> undo;
    };
    const auto storePath = [](const TempDataDir& dir) {
        return fs::path(dir.filePath(SettingsFile::fileName).toStdString());
    };
    const auto asidePath = [](const TempDataDir& dir) {
        return fs::path(dir.filePath("kept-aside").toStdString());
    };
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &original), 0);
    const Fault faults[] = {
        {"open-file limit reached",
         [&original](const TempDataDir&) {
             const rlimit none{0, original.rlim_max}; // no descriptor can be opened; open ones stay
             return ::setrlimit(RLIMIT_NOFILE, &none) == 0;
         },
         [&original](const TempDataDir&) { return ::setrlimit(RLIMIT_NOFILE, &original) == 0; }},
        {"a folder in place of the file",
         [&](const TempDataDir& dir) {
             std::error_code error;
             fs::rename(storePath(dir), asidePath(dir), error);
             return !error && fs::create_directory(storePath(dir), error);
         },
         [&](const TempDataDir& dir) {
             std::error_code error;
             fs::remove(storePath(dir), error);
             fs::rename(asidePath(dir), storePath(dir), error);
             return !error;
         }},
        {"a link that loops",
         [&](const TempDataDir& dir) {
             std::error_code error;
             fs::rename(storePath(dir), asidePath(dir), error);
             fs::create_symlink(storePath(dir), storePath(dir), error);
             return !error;
         },
         [&](const TempDataDir& dir) {
             std::error_code error;
             fs::remove(storePath(dir), error);
             fs::rename(asidePath(dir), storePath(dir), error);
             return !error;
         }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizers' runtime opens descriptors of its own while it checks a call (the log line the
        // store writes), so without any it reports a fault of its own; the plain build runs this case.
        if (&fault == &faults[0])
            continue;
#endif
        TempDataDir dir;
        {
            SettingsStore store(dir.path());
            ASSERT_TRUE(store.setObject("harbour-7", "ConciergePassword"));
            ASSERT_TRUE(store.setObject("Zede-Dezur-001", "MenuName"));
        }
        ChildProcess kiosk([&](int report) {
            ChildChecks check(report);
            if (!fault.apply(dir))
                return 2;
            SettingsStore store(dir.path());
            check.expect(!store.objectForKey("MenuName"), "a stored value was read through the fault");
            check.expect(!store.setObject("7", "ConciergePassword"),
                         "a default was written over the stored password");
            check.expect(!store.setObject("on", "Other"), "a write was not refused");
            check.expect(!store.objectForKey("Other"), "a refused write shows");
            if (!fault.undo(dir))
                return 3;
            check.expect(store.stringForKey("MenuName") == "Zede-Dezur-001",
                         "the stored values did not come back");
            check.expect(!store.objectForKey("Other"), "a refused write was kept for later");
            check.expect(store.setObject("later", "Other"), "a write failed once the file could be read");
            return 0;
        });
        ASSERT_TRUE(kiosk.started());
        EXPECT_EQ(kiosk.wait(), 0);
        EXPECT_EQ(kiosk.reports(), "");

        SettingsStore store(dir.path());
        EXPECT_TRUE(store.verifyPassword("ConciergePassword", "harbour-7"));
        EXPECT_EQ(store.stringForKey("MenuName"), "Zede-Dezur-001");
        EXPECT_EQ(store.stringForKey("Other"), "later");
        EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("settings.store.corrupt-*")}).isEmpty());
    }
}
