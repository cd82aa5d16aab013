/*
 * Checks PlistReader::parse and readFile, which turn XML property-list text into a Value tree or
 * give nothing. One document covering every element kind is compared through ValueArchive::encode,
 * so kinds, decimal text and key order all count. A table of malformed inputs must each yield an
 * empty result. Repeated dictionary keys and files that cannot be read are checked last.
 */
#include "settings/PlistReader.h"
#include "foundation/ValueArchive.h"

#include "TempDataDir.h"

#include <gtest/gtest.h>

using namespace hallwise;

namespace {

// Wraps a body in the XML declaration, DOCTYPE and plist root that real files carry.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

} // namespace

TEST(PlistReaderTest, ReadsEveryKind) {
    // Integers and reals keep their written text (-12, 4.50), the date stays text, &amp; is
    // unescaped, and the data element, split over indented lines, must decode to the eight
    // expected bytes.
    const auto value = PlistReader::parse(plist(R"(<dict>
        <key>Zed</key><string>Zede &amp; Dezur</string>
        <key>Empty</key><string/>
        <key>Count</key><integer>-12</integer>
        <key>Price</key><real>4.50</real>
        <key>On</key><true/>
        <key>Off</key><false/>
        <key>Logo</key><data>
            iVBORw0K
            Ggo=
        </data>
        <key>Since</key><date>2012-05-01T08:00:00Z</date>
        <key>List</key><array><string>0</string><integer>0</integer><array/><dict/></array>
    </dict>)"));
    // ASSERT stops the test before an empty result is dereferenced.
    ASSERT_TRUE(value);
    // The dictionary lists entries in the order the document writes them, because the encoded
    // comparison counts key order.
    const Value expected(Dictionary{
        {"Zed", "Zede & Dezur"},
        {"Empty", ""},
        {"Count", Value::number("-12")},
        {"Price", Value::number("4.50")},
        {"On", true},
        {"Off", false},
        {"Logo", Bytes{std::string("\x89PNG\r\n\x1a\n", 8)}},
        {"Since", "2012-05-01T08:00:00Z"},
        {"List", Value(Array{"0", 0, Value(Array{}), Value(Dictionary{})})},
    });
    // Exact: kinds, decimal text and key order as written.
    EXPECT_EQ(ValueArchive::encode(*value), ValueArchive::encode(expected));
}

TEST(PlistReaderTest, MalformedListsGiveNothing) {
    // Both loops run from 0 to maxDepth inclusive, so the nesting is maxDepth + 1 arrays deep, one
    // more than the limit.
    std::string tooDeep;
    for (int i = 0; i <= PlistReader::maxDepth; ++i)
        tooDeep += "<array>";
    for (int i = 0; i <= PlistReader::maxDepth; ++i)
        tooDeep += "</array>";
    // The cases cover binary and non-XML input, a root other than plist, structural errors,
    // scalars that fail to parse, and nested entities: each level repeats the one below 16 times,
    // so eight &f; would expand to 8 × 16^6, about 134 million characters.
    const struct {
        const char* label;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not xml", "PreferenceSpecifiers = ();"},
        {"binary list", "bplist00\xd1\x01\x02"},
        {"other root", "<?xml version=\"1.0\"?><dict><key>a</key><string>b</string></dict>"},
        {"empty plist", plist("")},
        {"two values", plist("<string>a</string><string>b</string>")},
        {"unknown element", plist("<uid>1</uid>")},
        {"key without value", plist("<dict><key>a</key></dict>")},
        {"value without key", plist("<dict><string>a</string></dict>")},
        {"bad integer", plist("<integer>12abc</integer>")},
        {"fractional integer", plist("<integer>1.5</integer>")},
        {"bad real", plist("<real>four</real>")},
        {"bad base64", plist("<data>!!!</data>")},
        {"text in true", plist("<true>yes</true>")},
        {"element in string", plist("<string>a<b/></string>")},
        {"stray text", plist("<array>loose<string>a</string></array>")},
        {"unclosed", "<?xml version=\"1.0\"?><plist><array><string>a</string>"},
        {"mismatched tags", plist("<array></dict>")},
        {"too deep", plist(tooDeep)},
        {"entity bomb", "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaaaaaaaa\">"
                        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                        "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                        "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
                        "<plist><string>&f;&f;&f;&f;&f;&f;&f;&f;</string></plist>"},
    };
    // Every case must give an empty optional, not a partial tree.
    for (const auto& c : cases)
        EXPECT_FALSE(PlistReader::parse(c.text)) << c.label;
}

TEST(PlistReaderTest, RepeatedKeyTakesItsLastValue) {
    const auto value =
        PlistReader::parse(plist("<dict><key>a</key><true/><key>b</key><true/><key>a</key><false/></dict>"));
    ASSERT_TRUE(value);
    // The repeated key keeps the position where it first appeared but takes its last value, false.
    EXPECT_EQ(value->toDictionary().keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ((*value)["a"], Value(false));
}

TEST(PlistReaderTest, FilesThatCannotBeReadGiveNothing) {
    test::TempDataDir dir;
    // A missing path and a folder both give nothing rather than an error value.
    EXPECT_FALSE(PlistReader::readFile(dir.filePath("missing.plist")));
    EXPECT_FALSE(PlistReader::readFile(dir.path())); // a folder
    // The file is one byte larger than maxFileSize.
    ASSERT_TRUE(dir.writeFile("big.plist", QByteArray(PlistReader::maxFileSize + 1, ' ')));
    EXPECT_FALSE(PlistReader::readFile(dir.filePath("big.plist")));
    ASSERT_TRUE(dir.writeFile("ok.plist", QByteArray::fromStdString(plist("<string>fine</string>"))));
    // readFile's optional compares equal to a plain Value when it holds that value.
    EXPECT_EQ(PlistReader::readFile(dir.filePath("ok.plist")), Value("fine"));
}
