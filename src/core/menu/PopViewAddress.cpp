/*
 * Decides whether the content viewer requests a page by URL or loads its cached HTML copy, and
 * recognizes the print navigation. pageSource refuses non-web addresses first. It then reads the
 * setting and touches the store only in the cached case, decoding the bytes through decodeHtml.
 */
#include "menu/PopViewAddress.h"

#include "menu/MenuLog.h"
#include "menu/WebNavigationRule.h"

#include <QStringDecoder>

namespace hallwise {

bool PopViewAddress::isPrintRequest(const QUrl& url) {
    return url.toString() == QLatin1String("printprint://");
}

QString PopViewAddress::localFileName(int menuItemIndex, int entryIndex) {
    return QStringLiteral("%1_%2.html").arg(menuItemIndex).arg(entryIndex);
}

PopViewAddress::PageSource PopViewAddress::pageSource(const std::optional<std::string>& useCachedWebPages,
                                                      const QString& strContent,
                                                      const QString& strLocalFileName,
                                                      const ContentStore& webpages) {
    const QUrl url(strContent);
    if (!WebNavigationRule::isWebAddress(url)) {
        qCWarning(lcMenu) << "content page refused: its address is no web address, scheme" << url.scheme();
        return {};
    }
    // Only the exact string "1" selects the cached copy; an absent setting or any other value
    // requests the URL.
    if (useCachedWebPages != "1")
        return {PageSource::Kind::Request, url, {}};
    const std::optional<QByteArray> bytes = webpages.readFile(strLocalFileName);
    // A missing copy yields Nothing, so the page stays blank instead of falling back to a request.
    if (!bytes)
        return {};
    return {PageSource::Kind::CachedHtml, url, decodeHtml(*bytes)};
}

QString PopViewAddress::decodeHtml(const QByteArray& bytes) {
    const QStringConverter::Encoding encoding =
        QStringConverter::encodingForHtml(bytes).value_or(QStringConverter::Utf8);
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Only a UTF-8 read that hit invalid bytes falls back to Latin-1; the output of any other
    // detected encoding is kept as decoded.
    if (encoding == QStringConverter::Utf8 && decoder.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

} // namespace hallwise
