/*
 * show() draws a PDF on a background thread, encodes each page as PNG, and posts the list back to
 * the main thread. There replace() swaps the held memory pictures and their addresses. m_lifetime
 * guards that delivery, and dropPending discards deliveries still pending from earlier calls.
 * clear() and the destructor drop pending deliveries the same way, so results that come late do
 * not reach the pictures held.
 */
#include "checkout/ReceiptPages.h"

#include "checkout/PdfPageRenderer.h"
#include "checkout/ReceiptViewerLog.h"
#include "content/ContentStore.h"
#include "content/ImageCodec.h"
#include "content/MemoryPictures.h"
#include "runtime/Dispatcher.h"
#include "screens/ScreenContext.h"

#include <memory>
#include <utility>

namespace hallwise {

ReceiptPages::ReceiptPages(ScreenContext& context, const PdfPageRenderer& renderer)
    : m_context(context)
    , m_renderer(renderer) {}

ReceiptPages::~ReceiptPages() {
    clear();
}

void ReceiptPages::show(QByteArray pdf, std::function<void()> onShown) {
    // Only the newest document's pages are shown.
    m_lifetime.dropPending();
    m_drawing = true;
    // The guarded callback is shared between the background task and the post back to the main
    // thread.
    auto deliver = std::make_shared<std::function<void(const QList<QByteArray>&)>>(
        m_lifetime.guard([this, onShown = std::move(onShown)](const QList<QByteArray>& pictures) {
            m_drawing = false;
            replace(pictures);
            onShown();
        }));
    Dispatcher& dispatcher = m_context.dispatcher;
    const PdfPageRenderer& renderer = m_renderer;
    const ImageCodec& codec = m_context.content.codec();
    dispatcher.runInBackground([&dispatcher, &renderer, &codec, pdf = std::move(pdf), deliver] {
        // Each page is encoded as soon as it is drawn, so one page picture is held at a time.
        auto pictures = std::make_shared<QList<QByteArray>>();
        const bool read = renderer.renderEachPage(pdf, pageWidth, [&](int, const Image& page) {
            // A page that fails to encode is skipped, so there can be fewer addresses than pages.
            if (std::optional<QByteArray> png = codec.encodePng(page))
                pictures->append(std::move(*png));
            return true;
        });
        // An unreadable document still delivers its list, possibly empty, so drawing turns false
        // and onShown runs.
        if (!read)
            qCWarning(lcReceiptViewer) << "the receipt could not be read as a PDF document";
        dispatcher.runOnMain([deliver, pictures] { (*deliver)(*pictures); });
    });
}

void ReceiptPages::clear() {
    m_lifetime.dropPending();
    m_drawing = false;
    replace({});
}

void ReceiptPages::replace(const QList<QByteArray>& pictures) {
    // Old pictures are released before the new ones are held, so only the current document stays
    // in memory.
    for (const QString& address : std::as_const(m_addresses))
        m_context.pictures.release(address);
    m_addresses.clear();
    for (const QByteArray& picture : pictures)
        m_addresses.append(m_context.pictures.hold(picture));
}

} // namespace hallwise
