/*
 * Fakes a camera: each photo request is counted and its anchor kept, then it is answered at once
 * or queued for deliver(), oldest first.
 */
#include "FakeCamera.h"

namespace hallwise::test {

void FakeCamera::takePhoto(const QRectF& anchor, PhotoHandler done) {
    ++m_taken;
    m_anchor = anchor;
    if (answersAtOnce)
        done(nextPhoto);
    else
        m_waiting.push_back(std::move(done));
}

bool FakeCamera::deliver(std::optional<QByteArray> photo) {
    if (m_waiting.empty())
        return false;
    // The handler is moved out and erased before it runs, so a handler that asks for another photo
    // queues it without disturbing this one.
    PhotoHandler done = std::move(m_waiting.front());
    m_waiting.erase(m_waiting.begin());
    done(std::move(photo));
    return true;
}

} // namespace hallwise::test
