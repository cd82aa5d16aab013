/*
 * Owns one texture name together with the function that deletes it. A move hands the name over and
 * sets the source's to 0, so exactly one record deletes it. release() calls the deleter only for a
 * nonzero name when a deleter is set.
 */
#include "carousel/FlowCoverRecord.h"

#include <utility>

namespace hallwise {

FlowCoverRecord::FlowCoverRecord(quint32 texture, DeleteTexture deleteTexture)
    : m_texture(texture)
    , m_deleteTexture(std::move(deleteTexture)) {}

FlowCoverRecord::FlowCoverRecord(FlowCoverRecord&& other) noexcept
    : m_texture(std::exchange(other.m_texture, 0))
    , m_deleteTexture(std::move(other.m_deleteTexture)) {}

FlowCoverRecord& FlowCoverRecord::operator=(FlowCoverRecord&& other) noexcept {
    if (this != &other) {
        // The texture already held is deleted before the other's is taken over.
        release();
        m_texture = std::exchange(other.m_texture, 0);
        m_deleteTexture = std::move(other.m_deleteTexture);
    }
    return *this;
}

FlowCoverRecord::~FlowCoverRecord() {
    release();
}

void FlowCoverRecord::release() {
    if (m_texture != 0 && m_deleteTexture)
        m_deleteTexture(m_texture);
    m_texture = 0;
}

} // namespace hallwise
