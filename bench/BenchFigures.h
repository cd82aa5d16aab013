#pragma once

// Small helpers the benchmarks share: clocks, the figures of a set of samples, a folder in memory, and the
// keystrokes of a search typed as staff or guests type.

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace hallwise::bench {

// What a figure counts: the wall clock, or the CPU time of the measuring thread, to which neither a wait for
// the disk nor the other programs of a busy machine add.
enum class Timing { Wall, ThreadCpu };

inline double nowMs(Timing timing) {
    if (timing == Timing::Wall)
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6;
}

inline double millisecondsOf(const std::function<void()>& work, Timing timing = Timing::Wall) {
    const double start = nowMs(timing);
    work();
    return nowMs(timing) - start;
}

// A figure of this process's memory in KiB from /proc/self/status ("VmRSS:" now, "VmHWM:" its peak); -1
// when it cannot be read.
inline long statusKiB(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').front().toLong();
    }
    return -1;
}

inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

inline double best(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

inline double worst(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// A folder on a memory file system, where a synchronized write does not wait for a disk; the temporary
// folder when there is none.
inline std::unique_ptr<QTemporaryDir> memoryFolder() {
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        auto folder = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/hallwise-bench-XXXXXX"));
        if (folder->isValid())
            return folder;
    }
    std::fputs("no /dev/shm: the \"RAM\" rows use the temporary folder\n", stderr);
    return std::make_unique<QTemporaryDir>();
}

// One row of best, median and worst milliseconds.
inline void printRow(const char* name, const std::vector<double>& samples) {
    std::printf("  %-64s %8.3f %8.3f %8.3f\n", name, best(samples), median(samples), worst(samples));
}

// A word typed letter by letter, then deleted letter by letter down to `shortest` letters.
inline std::vector<QString> keystrokes(const QString& word, qsizetype shortest = 0) {
    std::vector<QString> texts;
    for (qsizetype length = 1; length <= word.size(); ++length)
        texts.push_back(word.left(length));
    for (qsizetype length = word.size() - 1; length >= shortest; --length)
        texts.push_back(word.left(length));
    return texts;
}

// The figures of one keystroke's search: ours beside the peer's, and how many rows each found.
struct KeystrokeRow {
    QString text;
    std::vector<double> oursMs;
    std::vector<double> peerMs;
    int oursRows = 0;
    int peerRows = 0;
};

} // namespace hallwise::bench
