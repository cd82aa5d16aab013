#pragma once

#include "boards/BoardRecord.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise {

class Dispatcher;
class OperationQueue;
class SettingsStore;

/// Writes a board's full list to the settings store on a serial background queue, so that the store's
/// synchronized write (a read, an encoding and an fsync of the whole file) never holds the main thread
/// during a poll. Only the newest list still waiting is written: a list that a later one replaced before
/// its turn is skipped. The records' values are shared, never changed, so the list is not copied.
class BoardListWriter {
public:
    BoardListWriter(SettingsStore& settings, Dispatcher& dispatcher, std::string_view key);
    /// Waits for the waiting write, so that the next opening finds the last list.
    ~BoardListWriter();
    BoardListWriter(const BoardListWriter&) = delete;
    BoardListWriter& operator=(const BoardListWriter&) = delete;

    void write(std::vector<BoardRecord> records);
    /// Blocks until the waiting write is done.
    void flush();

private:
    void writeWaiting();

    SettingsStore& m_settings;
    std::string m_key;
    std::unique_ptr<OperationQueue> m_queue;
    std::mutex m_mutex;
    std::optional<std::vector<BoardRecord>> m_waiting;
};

} // namespace hallwise
