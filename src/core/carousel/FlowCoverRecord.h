#pragma once

#include <QtGlobal>

#include <functional>

namespace hallwise {

/// One cached carousel texture. Destroying the record deletes its texture when the name is not 0.
class FlowCoverRecord {
public:
    using DeleteTexture = std::function<void(quint32 texture)>;

    FlowCoverRecord(quint32 texture, DeleteTexture deleteTexture);
    FlowCoverRecord(FlowCoverRecord&& other) noexcept;
    FlowCoverRecord& operator=(FlowCoverRecord&& other) noexcept;
    FlowCoverRecord(const FlowCoverRecord&) = delete;
    FlowCoverRecord& operator=(const FlowCoverRecord&) = delete;
    ~FlowCoverRecord();

    quint32 texture() const { return m_texture; }

private:
    void release();

    quint32 m_texture;
    DeleteTexture m_deleteTexture;
};

} // namespace hallwise
