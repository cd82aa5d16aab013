/*
 * Writes short receipt-like bytes for a record and logs each write, layout and property name under
 * one mutex, so writers on other threads and the test's reads do not race.
 */
#include "FakeReceiptWriter.h"

#include "foundation/TextConversion.h"

namespace hallwise::test {

QByteArray FakeReceiptWriter::write(const Value& record, Layout layout, const QString& propertyName) const {
    std::lock_guard lock(m_mutex);
    QByteArray bytes;
    // The number in the bytes is the count of earlier writes plus one, failed writes included, so
    // the first write gives "#1".
    if (!fails) {
        // Zero bytes inside, as in a real PDF: a form must carry them all.
        bytes = QByteArray("%PDF-1.4 ") + (layout == Layout::Email ? "email" : "print") + " receipt of " +
                TextConversion::displayText(record, "ID").toUtf8() + " #" +
                QByteArray::number(qsizetype(m_writes.size() + 1)) + QByteArray("\0\x01%%EOF", 8);
    }
    // A failed write is logged too, with empty bytes.
    m_writes.push_back({layout, propertyName, bytes});
    return bytes;
}

std::vector<FakeReceiptWriter::Write> FakeReceiptWriter::writes() const {
    std::lock_guard lock(m_mutex);
    return m_writes;
}

QByteArray FakeReceiptWriter::lastBytes() const {
    std::lock_guard lock(m_mutex);
    // Also empty when the last write failed.
    return m_writes.empty() ? QByteArray() : m_writes.back().bytes;
}

} // namespace hallwise::test
