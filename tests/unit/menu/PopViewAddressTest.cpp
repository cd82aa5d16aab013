/*
 * Tests PopViewAddress. It recognises the print address, names cached page files from two indexes,
 * and chooses between a cached copy, a request or nothing. It also decodes page bytes to text. The
 * page-source tests run against a temporary data directory holding one cached page and one file
 * outside the webpages folder.
 */
#include "menu/PopViewAddress.h"

#include "QtImageCodec.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using Kind = PopViewAddress::PageSource::Kind;

TEST(PopViewAddressTest, OnlyTheExactPrintAddressMeansPrint) {
    const struct {
        const char* url;
        bool print;
    } cases[] = {
        {"printprint://", true},
        {"printprint://x", false},
        {"printprint:", false},
        {"printprint:///", false},
        {"print://", false},
        {"http://printprint/", false},
        {"https://hotel.example/", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PopViewAddress::isPrintRequest(QUrl(c.url)), c.print) << c.url;
}

TEST(PopViewAddressTest, LocalFileNameJoinsTheIndexes) {
    // The two indexes are joined with "_", e.g. 3 and 12 give "3_12.html".
    EXPECT_EQ(PopViewAddress::localFileName(3, 12), "3_12.html");
    EXPECT_EQ(PopViewAddress::localFileName(0, 0), "0_0.html");
}

// The second file lies outside the webpages folder, so names that climb out of it can be checked
// to find nothing.
class PopViewPageSourceTest : public ::testing::Test {
protected:
    PopViewPageSourceTest() {
        EXPECT_TRUE(dir.writeFile("Documents/webpages/2_5.html", "<html>caf\xc3\xa9</html>"));
        EXPECT_TRUE(dir.writeFile("Documents/secret.html", "<html>outside</html>"));
    }

    PopViewAddress::PageSource source(std::optional<std::string> setting, const QString& name) const {
        return PopViewAddress::pageSource(setting, content, name, store.webpagesStore());
    }

    test::TempDataDir dir;
    QtImageCodec codec;
    ContentStore store{dir.documentsPath(), codec};
    const QString content = QStringLiteral("https://hotel.example/spa.html");
};

// With setting "1" and the cached file present, the page is the decoded file text, and the content
// address serves as its base URL.
TEST_F(PopViewPageSourceTest, CachedCopyIsLoadedWithThePageAddressAsBase) {
    const auto page = source("1", "2_5.html");
    EXPECT_EQ(page.kind, Kind::CachedHtml);
    EXPECT_EQ(page.url, QUrl(content));
    EXPECT_EQ(page.html, QString::fromUtf8("<html>caf\xc3\xa9</html>"));
}

// Only the exact setting "1" uses the cache; "0", a missing or empty setting and "1 " all request
// the content address. With "1", a missing file or a name that leaves the webpages folder gives
// Nothing with empty html.
TEST_F(PopViewPageSourceTest, SourceBySettingAndName) {
    const struct {
        std::optional<std::string> setting;
        const char* name;
        Kind kind;
    } cases[] = {
        {"0", "2_5.html", Kind::Request},
        {std::nullopt, "2_5.html", Kind::Request},
        {"", "2_5.html", Kind::Request},
        {"1 ", "2_5.html", Kind::Request},
        {"1", "9_9.html", Kind::Nothing},
        {"1", "../secret.html", Kind::Nothing},
        {"1", "../../Documents/secret.html", Kind::Nothing},
        {"1", "/etc/passwd", Kind::Nothing},
        {"1", "..", Kind::Nothing},
        {"1", "", Kind::Nothing},
    };
    for (const auto& c : cases) {
        const auto page = source(c.setting, c.name);
        EXPECT_EQ(page.kind, c.kind) << c.setting.value_or("(none)") << " " << c.name;
        if (c.kind == Kind::Request)
            EXPECT_EQ(page.url, QUrl(content)) << c.name;
        else
            EXPECT_TRUE(page.html.isEmpty()) << c.name;
    }
}

// A declared charset or a UTF-16 byte order mark is honoured. Otherwise bytes are read as UTF-8,
// and input that is not valid UTF-8 is read as Latin-1.
TEST(PopViewAddressDecodeTest, EncodingByCase) {
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"utf-8 without declaration", "caf\xc3\xa9", QString::fromUtf8("caf\xc3\xa9")},
        {"latin-1 declared", "<meta charset=\"iso-8859-1\">caf\xe9",
         QString::fromUtf8("<meta charset=\"iso-8859-1\">caf\xc3\xa9")},
        {"utf-16 with byte order mark",
         QByteArray("\xff\xfe"
                    "a\0b\0",
                    6),
         QStringLiteral("ab")},
        {"invalid utf-8 read as latin-1", "caf\xe9", QString::fromUtf8("caf\xc3\xa9")},
        {"invalid utf-8 inside read as latin-1", "\xe9t\xe9 ok", QString::fromUtf8("\xc3\xa9t\xc3\xa9 ok")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PopViewAddress::decodeHtml(c.bytes), c.text) << c.name;
}

} // namespace
} // namespace hallwise
