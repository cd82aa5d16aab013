#pragma once

#include "content/ContentStore.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <string>

namespace hallwise {

/// The content page viewer's address decisions: which navigations mean "print", and whether a page is
/// loaded from its URL or from its cached copy in the content store's "webpages" folder.
class PopViewAddress {
public:
    /// Where a page comes from.
    struct PageSource {
        enum class Kind {
            /// Nothing is loaded; the page stays blank.
            Nothing,
            /// `url` is requested.
            Request,
            /// `html` is loaded with `url` as its base.
            CachedHtml,
        };
        Kind kind = Kind::Nothing;
        QUrl url;
        QString html;
    };

    /// The navigation the page's print buttons are rewritten to: it starts printing.
    static bool isPrintRequest(const QUrl& url);
    /// The cached copy's name for an entry: "<menu item index>_<entry index>.html".
    static QString localFileName(int menuItemIndex, int entryIndex);
    /// Nothing for a page whose address is no http or https address. Otherwise, with the setting
    /// `useCachedWebPages` at "1", the cached copy named `strLocalFileName` in the
    /// "webpages" store, read with the encoding the file declares (nothing when it is missing or the name
    /// is not a plain file name of that folder); otherwise a request for `strContent`.
    static PageSource pageSource(const std::optional<std::string>& useCachedWebPages,
                                 const QString& strContent, const QString& strLocalFileName,
                                 const ContentStore& webpages);
    /// The file's text in the encoding of its byte order mark or charset declaration, else UTF-8; bytes
    /// that are not valid UTF-8 (or name an unknown charset) are read as Latin-1.
    static QString decodeHtml(const QByteArray& bytes);
};

} // namespace hallwise
