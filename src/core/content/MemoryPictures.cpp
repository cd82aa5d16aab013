/*
 * Keeps encoded pictures under growing numeric ids behind one mutex, so the interface's provider
 * threads and the owner may call at the same time. Each address is the id behind a prefix, and
 * idOf strips that prefix again.
 */
#include "content/MemoryPictures.h"

namespace hallwise {

namespace {

QString addressPrefix() {
    return QStringLiteral("image://%1/").arg(QLatin1String(MemoryPictures::providerName));
}

} // namespace

QString MemoryPictures::hold(QByteArray encoded) {
    std::lock_guard lock(m_mutex);
    // Ids only grow, so a released id is not handed out again.
    const QString id = QString::number(m_nextId++);
    m_pictures.insert(id, std::move(encoded));
    return addressPrefix() + id;
}

void MemoryPictures::release(const QString& address) {
    if (address.isEmpty())
        return;
    std::lock_guard lock(m_mutex);
    m_pictures.remove(idOf(address));
}

std::optional<QByteArray> MemoryPictures::bytes(const QString& addressOrId) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_pictures.constFind(idOf(addressOrId));
    if (found == m_pictures.constEnd())
        return std::nullopt;
    return *found;
}

int MemoryPictures::count() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_pictures.size());
}

QString MemoryPictures::idOf(const QString& addressOrId) {
    const QString prefix = addressPrefix();
    // A string without the prefix is taken as a bare id.
    return addressOrId.startsWith(prefix) ? addressOrId.mid(prefix.size()) : addressOrId;
}

} // namespace hallwise
