#pragma once

#include "checkout/PdfPageRenderer.h"

#include <QByteArray>

#include <mutex>
#include <vector>

namespace hallwise::test {

/// A PdfPageRenderer that draws `pageCount` pages of one colour each (page i in colour 0xFF000000 + i + 1)
/// at the asked width and letter proportions, or reads nothing when `unreadable` is set; it records every
/// document and width it was given.
class FakePdfPageRenderer : public PdfPageRenderer {
public:
    struct Call {
        QByteArray pdf;
        int width = 0;
    };

    bool renderEachPage(const QByteArray& pdf, int width, const PageHandler& onPage) const override;

    std::vector<Call> calls() const;

    int pageCount = 2;
    bool unreadable = false;

private:
    mutable std::mutex m_mutex;
    mutable std::vector<Call> m_calls;
};

} // namespace hallwise::test
