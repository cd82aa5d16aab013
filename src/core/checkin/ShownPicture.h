#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace hallwise {

class MemoryPictures;

/// A picture a screen shows from memory (never from a file): the one held is released when it is replaced,
/// cleared, or when this goes.
class ShownPicture {
public:
    explicit ShownPicture(MemoryPictures& pictures);
    ~ShownPicture();
    ShownPicture(const ShownPicture&) = delete;
    ShownPicture& operator=(const ShownPicture&) = delete;

    /// Shows the bytes when they are a PNG or JPEG picture, else nothing; the earlier picture is released.
    void show(QByteArray bytes);
    void clear();
    /// The address the interface shows it by; empty when there is none.
    const QString& address() const { return m_address; }
    /// The picture's bytes as they came; nothing when there is none.
    std::optional<QByteArray> bytes() const;

private:
    MemoryPictures& m_pictures;
    QString m_address;
};

} // namespace hallwise
