#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace hallwise {

/// Pictures kept only in memory and shown by address ("image://memory/7"): photos of payment cards and
/// identity documents, and pictures fetched for a staff screen, which must never reach a file. The
/// interface's image provider reads them from any thread.
class MemoryPictures {
public:
    /// The scheme and host the interface resolves the addresses with.
    static constexpr const char* providerName = "memory";

    /// Keeps the encoded picture (PNG or JPEG bytes) and returns the address it is shown by. Each call
    /// gives a new address, so a view showing the previous picture reloads.
    QString hold(QByteArray encoded);
    /// Forgets the picture; an empty or unknown address is ignored.
    void release(const QString& address);
    /// The bytes held under the address, or under the provider's id (the address without
    /// "image://memory/").
    std::optional<QByteArray> bytes(const QString& addressOrId) const;
    int count() const;

private:
    static QString idOf(const QString& addressOrId);

    mutable std::mutex m_mutex;
    QHash<QString, QByteArray> m_pictures;
    quint64 m_nextId = 1;
};

} // namespace hallwise
