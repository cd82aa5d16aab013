/*
 * Drives QtReceiptWriter with records built in code and reads the PDFs back through poppler's
 * command-line tools: pdftotext for text and word boxes, pdfinfo for page count and size, pdffonts
 * and pdfimages for embedded fonts and logos, and pdftoppm for pixels. The fixture saves each
 * document under a numbered name in a temporary directory, runs a tool on it and parses the
 * output, and skips the test when a tool is missing. The cases cover the email and print layouts,
 * where words land, the logo taken from the bundle folder, drawing from two threads, and records
 * with null, malformed or very many rows.
 */
#include "QtReceiptWriter.h"

#include "json/JsonConvenience.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace hallwise {
namespace {

using Layout = ReceiptWriter::Layout;

// A record of `rows` printed charges of 1.00 each on 22 May 2013.
Value record(int rows, const char* name = "Smith, John") {
    // Each row is a dictionary of short keys; the tests below expect BI "100" to show as 1.00 and
    // DA "130522" as 05/22/13. The rows are stored as a JSON string under XI, and the single
    // account likewise under XB.
    Array items;
    for (int index = 0; index < rows; ++index)
        items.push_back(Dictionary{{"FD", "Y"},
                                   {"DA", "130522"},
                                   {"TI", std::to_string(index)},
                                   {"BD", "Charge " + std::to_string(index + 1)},
                                   {"BI", "100"}});
    return Dictionary{{"LastName", name},
                      {"RoomNumber", "1204"},
                      {"UpdateTime", "1369224000"},
                      {"XI", *JSONRepresentation(items)},
                      {"XB", R"([{"RN":"1204","G#":"C-77","BA":"0"}])"}};
}

/// One word as poppler places it, in points from the page's top left.
struct Word {
    // Pages count from 1, since words() advances the number at each page element.
    int page = 0;
    QString text;
    QRectF box;
};

/// Reads the written PDFs back with poppler's command-line tools.
class QtReceiptWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp skips the test body, so a machine without poppler reports skipped
        // tests rather than failures.
        for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts", "pdfimages", "pdftoppm"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " (Debian's poppler-utils) is not installed";
        }
        ASSERT_TRUE(dir.isValid());
    }

    QString save(const QByteArray& pdf) {
        // The counter gives every saved document in a test its own file, so later saves do not
        // overwrite one that a failing check may point to.
        const QString path = dir.filePath(QStringLiteral("receipt-%1.pdf").arg(++saved));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        file.close();
        keepForReview(path);
        return path;
    }

    // With HALLWISE_SCREENSHOTS=DIR the receipts are also kept there, to be looked at as pages.
    static void keepForReview(const QString& path) {
        const QString folder = qEnvironmentVariable("HALLWISE_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString name =
            QStringLiteral("%1-%2").arg(QString::fromLatin1(test->name()), QFileInfo(path).fileName());
        QDir().mkpath(folder);
        // QFile::copy does not overwrite, so a copy left by an earlier run is removed first. The
        // test's name prefixes the file name to keep tests apart.
        QFile::remove(QDir(folder).filePath(name));
        QFile::copy(path, QDir(folder).filePath(name));
    }

    static QString run(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        // -1 waits with no timeout. A non-zero exit fails the test and shows the tool's error
        // output, but the standard output is still returned.
        EXPECT_TRUE(process.waitForFinished(-1)) << tool.toStdString();
        EXPECT_EQ(process.exitCode(), 0)
            << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    static QString text(const QString& pdf) { return run("pdftotext", {"-layout", pdf, "-"}); }

    static int pages(const QString& pdf) {
        static const QRegularExpression count(QStringLiteral(R"(Pages:\s+(\d+))"));
        // Without a Pages: line the capture is empty and the count reads as 0.
        return count.match(run("pdfinfo", {pdf})).captured(1).toInt();
    }

    static std::vector<Word> words(const QString& pdf) {
        // The alternation matches either the start of a page element, which advances the page
        // number, or a word with its box, so the words of the first page get number 1.
        static const QRegularExpression pattern(QStringLiteral(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        std::vector<Word> found;
        int page = 0;
        for (const QRegularExpressionMatch& m : pattern.globalMatch(run("pdftotext", {"-bbox", pdf, "-"}))) {
            if (m.captured(0) == QLatin1String("<page ")) {
                ++page;
                continue;
            }
            found.push_back({page, m.captured(5),
                             QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        // Sorting by page, then top, then left puts the words in reading order, so an index such
        // as dates[0] means the first occurrence from the top of the first page.
        std::sort(found.begin(), found.end(), [](const Word& a, const Word& b) {
            return std::tuple(a.page, a.box.top(), a.box.left()) <
                   std::tuple(b.page, b.box.top(), b.box.left());
        });
        return found;
    }

    static std::vector<Word> wordsOf(const std::vector<Word>& all, const QString& text) {
        std::vector<Word> found;
        for (const Word& word : all) {
            // The match is on the whole word, so "1.00" does not match "21.00".
            if (word.text == text)
                found.push_back(word);
        }
        return found;
    }

    QByteArray write(const Value& values, Layout layout, const QString& property = "Zede") {
        // Each call builds its own writer, which looks for its bundle in dir/bundle; only the logo
        // test creates that folder.
        return QtReceiptWriter(ApplicationBundle(dir.filePath("bundle"))).write(values, layout, property);
    }

    QTemporaryDir dir;
    int saved = 0;
};

TEST_F(QtReceiptWriterTest, ReadsBackAsTextOnLetterPagesWithEmbeddedFonts) {
    // 21 rows take two email pages of letter size, 612 x 792 points.
    const QString pdf = save(write(record(21), Layout::Email));
    const QString info = run("pdfinfo", {pdf});
    EXPECT_EQ(pages(pdf), 2);
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page size:\s+612 x 792 pts)"))) << info.toStdString();

    // mid(2) drops pdffonts' two header lines, leaving one line per font.
    const QStringList fonts = run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(fonts.size(), 2) << fonts.join('\n').toStdString();
    for (const QString& font : fonts) {
        SCOPED_TRACE(font.toStdString());
        EXPECT_TRUE(font.contains("LiberationSans"));
        // The columns after the type and encoding: embedded, subset, with a Unicode map (selectable text).
        EXPECT_TRUE(font.contains(QRegularExpression(R"(\s+yes\s+(yes|no)\s+yes\s+\d+\s+\d+\s*$)")));
    }

    const QString shown = text(pdf);
    for (const char* expected : {"Name:", "Smith, John", "ROOM #", "1204", "CONF #", "C-77", "DEPARTURE",
                                 "05/22/13", "DATE", "DESCRIPTION", "CHARGES", "Charge 1 ", "Charge 21"}) {
        EXPECT_TRUE(shown.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_TRUE(shown.contains(QRegularExpression(R"(Total\s+:\s+21\.00)"))) << shown.toStdString();
    EXPECT_EQ(shown.count("DESCRIPTION"), 2) << "the heading is repeated on page 2";
}

TEST_F(QtReceiptWriterTest, WordsSitWhereTheLayoutPutsThem) {
    const std::vector<Word> all = words(save(write(record(21), Layout::Email)));
    const std::vector<Word> dates = wordsOf(all, "05/22/13");
    ASSERT_EQ(dates.size(), 23u); // the departure on each of the two pages and 21 rows
    const std::vector<Word> amounts = wordsOf(all, "1.00");
    ASSERT_EQ(amounts.size(), 21u);
    // Because of the sort, dates[20] is the last row on page 1 and dates[21] the departure on page
    // 2. Going from 160 to 730 over 19 steps puts the rows 30 points apart.
    struct Case {
        const char* name;
        Word word;
        int page;
        double left;
        double top;
    };
    // Rows are drawn from the top of their 20-point cell: the glyphs start a little below it. The departure
    // follows "  :  " (five characters of 13/36 point each) in its cell at x = 497.
    const Case cases[] = {
        {"departure", dates[0], 1, 515, 95},
        {"first row's date", dates[1], 1, 55, 160},
        {"twentieth row", dates[20], 1, 55, 730},
        {"page 2 departure", dates[21], 2, 515, 90},
        {"name caption", wordsOf(all, "Name:")[0], 1, 45, 80},
        {"conf caption", wordsOf(all, "CONF")[0], 1, 412, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.word.page, c.page);
        EXPECT_NEAR(c.word.box.left(), c.left, 2.5);
        // A top may sit 1 point above or up to 6 points below the expected cell top, allowing room
        // for where glyph boxes begin.
        EXPECT_GE(c.word.box.top(), c.top - 1);
        EXPECT_LE(c.word.box.top(), c.top + 6);
    }
    for (const Word& amount : amounts)
        EXPECT_NEAR(amount.box.right(), 540, 1.5);
    // The 21st row is the only amount on page 2.
    EXPECT_EQ(amounts.back().page, 2);
    EXPECT_NEAR(amounts.back().box.top(), 155 + 2, 3) << "page 2's rows start below the repeated heading";
    const std::vector<Word> total = wordsOf(all, "21.00");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_NEAR(total[0].box.right(), 540, 1.5);
}

TEST_F(QtReceiptWriterTest, PrintReceiptHasOneHeadingAndLaterPagesStartHigher) {
    // In the print layout, page 1 holds 18 rows starting at y = 200 and page 2 starts at 115 with
    // no repeated heading, so 30 rows take two pages.
    const QString pdf = save(write(record(30), Layout::Print));
    EXPECT_EQ(pages(pdf), 2);
    const std::vector<Word> all = words(pdf);
    EXPECT_EQ(wordsOf(all, "DESCRIPTION").size(), 1u);
    const std::vector<Word> amounts = wordsOf(all, "1.00");
    ASSERT_EQ(amounts.size(), 30u);
    EXPECT_NEAR(amounts[0].box.top(), 200 + 2, 3);
    EXPECT_EQ(amounts[18].page, 2);
    EXPECT_NEAR(amounts[18].box.top(), 115 + 2, 3);
}

TEST_F(QtReceiptWriterTest, TheLogoComesFromTheBundleOnEveryEmailPage) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath("bundle")));
    QImage logo(200, 80, QImage::Format_RGB32);
    logo.fill(QColor(60, 40, 30));
    ASSERT_TRUE(logo.save(dir.filePath("bundle/receipts-Zede.png")));
    ASSERT_TRUE(logo.save(dir.filePath("bundle/receipts-KRV.png")));
    struct Case {
        const char* property;
        Layout layout;
        int images;
        double firstRow;
    };
    // With a logo, the email's first row moves down: 240 for Zede and 200 for KRV, against 160
    // without a logo. Each page of the 25-row email carries one 200 x 80 image, while print has
    // none and starts at 200.
    const Case cases[] = {{"Zede", Layout::Email, 2, 240},
                          {"KRV", Layout::Email, 2, 200},
                          {"Zede", Layout::Print, 0, 200},
                          {"Elsewhere", Layout::Email, 0, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + (c.layout == Layout::Email ? " email" : " print"));
        const QString pdf = save(write(record(25), c.layout, c.property));
        // pdfimages -list prints two header lines before one line per image.
        const QStringList images = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
        EXPECT_EQ(images.size(), c.images);
        for (const QString& image : images)
            EXPECT_TRUE(image.contains(QRegularExpression(R"(^\s*\d+\s+\d+\s+image\s+200\s+80\s)")));
        EXPECT_NEAR(wordsOf(words(pdf), "1.00")[0].box.top(), c.firstRow + 2, 3);
    }
}

TEST_F(QtReceiptWriterTest, RulesAreBlackLinesFromTheLeftEdgeAsLongAsTheirSpaces) {
    const QString pdf = save(write(record(1), Layout::Email));
    // At 72 dpi one pixel is one point, so the page image is 612 x 792 and the rule's coordinates
    // apply directly. pdftoppm appends the page number to the given prefix.
    run("pdftoppm", {"-r", "72", "-gray", "-png", "-f", "1", "-l", "1", pdf, dir.filePath("page")});
    const QImage page(dir.filePath("page-1.png"));
    ASSERT_EQ(page.size(), QSize(612, 792));
    // The heading's first rule runs along y = 115 from x = 45 for 183 spaces of 10 points (about 508).
    auto darkest = [&](int x) {
        int value = 255;
        for (int y = 113; y <= 117; ++y)
            value = std::min(value, qGray(page.pixel(x, y)));
        return value;
    };
    // The rule spans from about 45 to 553, so 47, 300 and 550 lie on it and 40, 558 and 600 lie
    // off it.
    for (int x : {47, 300, 550})
        EXPECT_LT(darkest(x), 160) << x;
    for (int x : {40, 558, 600})
        EXPECT_GT(darkest(x), 240) << x;
}

TEST_F(QtReceiptWriterTest, DrawsFromOtherThreadsAtOnce) {
    QByteArray documents[2];
    // Two writes with different layouts and row counts run at the same time, and both must come
    // out as complete receipts.
    std::thread first([&] { documents[0] = write(record(21), Layout::Email); });
    std::thread second([&] { documents[1] = write(record(30), Layout::Print); });
    first.join();
    second.join();
    EXPECT_EQ(pages(save(documents[0])), 2);
    EXPECT_EQ(pages(save(documents[1])), 2);
    EXPECT_TRUE(text(save(documents[0])).contains(QRegularExpression(R"(Total\s+:\s+21\.00)")));
    EXPECT_TRUE(text(save(documents[1])).contains(QRegularExpression(R"(Total\s+:\s+30\.00)")));
}

TEST_F(QtReceiptWriterTest, BadRecordsStillGiveAReadableReceipt) {
    struct Case {
        const char* name;
        Value record;
        int pages;
        const char* total;
    };
    // Every field the writer reads is null.
    Dictionary nulls{{"LastName", Value()},
                     {"RoomNumber", Value()},
                     {"XI", Value()},
                     {"XB", Value()},
                     {"UpdateTime", Value()}};
    // The rows become an HTML error page and the account an unfinished JSON array, so the three
    // charges are lost and the total is 0.00.
    Dictionary notJson = record(3).toDictionary();
    notJson.insert("XI", "<html>error</html>");
    notJson.insert("XB", "[{");
    Dictionary badAmounts = record(0).toDictionary();
    // A non-numeric amount and a null amount, the first with a date that is not six digits,
    // together still total 0.00.
    badAmounts.insert("XI", R"([{"FD":"Y","DA":"13","BD":"Minibar","BI":"ten"},{"FD":"Y","BI":null}])");
    const Case cases[] = {
        {"nulls", nulls, 1, "0.00"},
        {"not JSON", notJson, 1, "0.00"},
        {"amounts that are not numbers", badAmounts, 1, "0.00"},
        {"a name without a comma", record(1, "Smith"), 1, "1.00"},
        {"2,000 rows", record(2000), 101, "2000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Layout layout : {Layout::Email, Layout::Print}) {
            const QString pdf = save(write(c.record, layout));
            // Page counts are checked for email only, because the print layout fits a different
            // number of rows on its first page.
            if (layout == Layout::Email) {
                EXPECT_EQ(pages(pdf), c.pages);
            }
            const QString shown = text(pdf);
            EXPECT_TRUE(shown.contains("CONF #"));
            EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral(R"(Total\s+:\s+%1)").arg(c.total))))
                << shown.right(200).toStdString();
        }
    }
}

} // namespace
} // namespace hallwise
