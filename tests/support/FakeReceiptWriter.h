#pragma once

#include "checkout/ReceiptWriter.h"

#include <mutex>
#include <vector>

namespace hallwise::test {

/// A ReceiptWriter that writes a short stand-in document naming its layout, the record's `ID` and a count
/// of the writes, so that a test can tell which write a sent file came from; or nothing when `fails` is
/// set. It records every write.
class FakeReceiptWriter : public ReceiptWriter {
public:
    struct Write {
        Layout layout;
        QString propertyName;
        QByteArray bytes;
    };

    QByteArray write(const Value& record, Layout layout, const QString& propertyName) const override;

    std::vector<Write> writes() const;
    /// The bytes of the last write; empty when there was none.
    QByteArray lastBytes() const;

    bool fails = false;

private:
    mutable std::mutex m_mutex;
    mutable std::vector<Write> m_writes;
};

} // namespace hallwise::test
