/*
 * Keeps at most one list waiting under a mutex, with one queued write for it; the background
 * operation swaps the waiting list out and writes it to the store.
 */
#include "boards/BoardListWriter.h"

#include "runtime/Dispatcher.h"
#include "runtime/OperationQueue.h"
#include "settings/SettingsStore.h"

#include <QString>

namespace hallwise {

BoardListWriter::BoardListWriter(SettingsStore& settings, Dispatcher& dispatcher, std::string_view key)
    : m_settings(settings)
    , m_key(key)
    , m_queue(dispatcher.createQueue(
          QStringLiteral("board list ") + QString::fromUtf8(key.data(), qsizetype(key.size())), 1)) {}

BoardListWriter::~BoardListWriter() {
    flush();
}

void BoardListWriter::write(std::vector<BoardRecord> records) {
    bool writeQueued = false;
    {
        std::lock_guard lock(m_mutex);
        // A write already queued will take this newer list, so no second one is added: writing A
        // and then B before the write runs stores only B.
        writeQueued = m_waiting.has_value();
        m_waiting = std::move(records);
    }
    if (!writeQueued)
        m_queue->addOperation([this] { writeWaiting(); });
}

void BoardListWriter::flush() {
    m_queue->waitUntilAllOperationsAreFinished();
}

void BoardListWriter::writeWaiting() {
    std::optional<std::vector<BoardRecord>> records;
    {
        std::lock_guard lock(m_mutex);
        // Swapping under the lock keeps the encoding and the store's write outside it; once the
        // list is swapped out, the next write() queues a new operation.
        records.swap(m_waiting);
    }
    if (!records)
        return;
    Array list;
    list.reserve(records->size());
    for (const BoardRecord& record : *records)
        list.push_back(*record.value);
    m_settings.writeSettingsData(Value(std::move(list)), m_key);
}

} // namespace hallwise
