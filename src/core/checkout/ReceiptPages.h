#pragma once

#include "runtime/Lifetime.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace hallwise {

class PdfPageRenderer;
struct ScreenContext;

/// A receipt's pages as a viewer shows them: drawn off the main thread, each kept in memory as a PNG
/// picture and shown by its address ("image://memory/N"). The pictures held are released when newer pages
/// replace them, on clear() and when this goes. Use on the main thread.
class ReceiptPages {
public:
    /// The width in pixels the pages are drawn at: a letter page at 96 dots per inch.
    static constexpr int pageWidth = 816;

    ReceiptPages(ScreenContext& context, const PdfPageRenderer& renderer);
    ~ReceiptPages();
    ReceiptPages(const ReceiptPages&) = delete;
    ReceiptPages& operator=(const ReceiptPages&) = delete;

    /// Draws the document's pages on a background thread; on the main thread they replace the pages shown
    /// and `onShown` runs. Pages of an earlier call that come later are dropped.
    void show(QByteArray pdf, std::function<void()> onShown);
    /// Releases the pages shown; pages still being drawn are dropped.
    void clear();

    const QStringList& addresses() const { return m_addresses; }
    /// True from show() until its pages are shown.
    bool drawing() const { return m_drawing; }

private:
    void replace(const QList<QByteArray>& pictures);

    ScreenContext& m_context;
    const PdfPageRenderer& m_renderer;
    Lifetime m_lifetime;
    QStringList m_addresses;
    bool m_drawing = false;
};

} // namespace hallwise
