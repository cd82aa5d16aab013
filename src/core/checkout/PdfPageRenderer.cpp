/*
 * Builds the all-pages list on top of the page-by-page renderEachPage.
 */
#include "checkout/PdfPageRenderer.h"

namespace hallwise {

std::vector<Image> PdfPageRenderer::renderPages(const QByteArray& pdf, int width) const {
    std::vector<Image> pages;
    const bool read = renderEachPage(pdf, width, [&pages](int, const Image& page) {
        pages.push_back(page);
        return true;
    });
    // A failed read throws away any pages already gathered, so callers get either every page or
    // none.
    return read ? pages : std::vector<Image>();
}

} // namespace hallwise
