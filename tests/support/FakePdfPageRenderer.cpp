/*
 * Records every render request under a mutex, then draws solid-colour pages outside the lock.
 */
#include "FakePdfPageRenderer.h"

namespace hallwise::test {

bool FakePdfPageRenderer::renderEachPage(const QByteArray& pdf, int width, const PageHandler& onPage) const {
    int pages = 0;
    {
        // The call is recorded even when the document is unreadable. pageCount is copied under the
        // lock, so the handler runs without the lock held.
        std::lock_guard lock(m_mutex);
        m_calls.push_back({pdf, width});
        if (unreadable)
            return false;
        pages = pageCount;
    }
    for (int i = 0; i < pages; ++i) {
        // The height is width * 11 / 8 in integers, so width 800 gives 1100. A handler that
        // returns false stops later pages, and the result is still true.
        if (!onPage(i, Image::filled(width, width * 11 / 8, 0xFF000000u + quint32(i + 1))))
            break;
    }
    return true;
}

std::vector<FakePdfPageRenderer::Call> FakePdfPageRenderer::calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

} // namespace hallwise::test
