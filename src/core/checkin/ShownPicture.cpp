/*
 * Keeps at most one picture registered with MemoryPictures by address. show releases the earlier
 * one, then holds the new bytes only if pictureFormatOf recognizes them. clear and the destructor
 * release whatever is held.
 */
#include "checkin/ShownPicture.h"

#include "content/MemoryPictures.h"
#include "content/PictureFormat.h"

#include <utility>

namespace hallwise {

ShownPicture::ShownPicture(MemoryPictures& pictures)
    : m_pictures(pictures) {}

ShownPicture::~ShownPicture() {
    clear();
}

void ShownPicture::show(QByteArray bytes) {
    clear();
    // Unrecognized bytes leave the address empty, so bytes() gives nullopt and nothing is held.
    if (pictureFormatOf(bytes))
        m_address = m_pictures.hold(std::move(bytes));
}

void ShownPicture::clear() {
    if (m_address.isEmpty())
        return;
    m_pictures.release(m_address);
    m_address.clear();
}

std::optional<QByteArray> ShownPicture::bytes() const {
    if (m_address.isEmpty())
        return std::nullopt;
    return m_pictures.bytes(m_address);
}

} // namespace hallwise
