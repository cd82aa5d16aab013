/*
 * Checks ReceiptLayout, which turns a guest record into pages of positioned drawing commands for
 * an email or a print receipt. Each test builds a record with `record`, lays it out through
 * `layOut`, and reads the result back through helpers that pick text cells, pictures, charge-row
 * tops or rules out of a page by type, text or font. The expected coordinates pin the layout.
 * Email rows start at y = 160 and step by 30. Print pages sit 40 lower and print the heading only
 * on the first page. A logo or letterhead pushes the rows down by its height.
 */
#include "checkout/ReceiptLayout.h"

#include "TestValues.h"
#include "json/JsonConvenience.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hallwise {
namespace {

using Layout = ReceiptWriter::Layout;
using Text = ReceiptLayout::Text;
using Font = ReceiptLayout::Font;
using Align = ReceiptLayout::Align;

// A record of `rows` printed charges of 1.00 each on 22 May 2013, and one that is not printed.
Value record(int rows) {
    // Items become a JSON array string under "XI". "XB" is already a JSON string, and its "G#"
    // value is the only place "C-77" occurs, which the heading shows after "CONF #".
    Array items;
    // Each row's "TI" is its index and its description is numbered from 1, so 21 rows end with
    // "Charge 21". A "BI" of 100 shows as 1.00, so n rows total n.00.
    for (int index = 0; index < rows; ++index)
        items.push_back(Dictionary{{"FD", "Y"},
                                   {"DA", "130522"},
                                   {"TI", std::to_string(index)},
                                   {"BD", "Charge " + std::to_string(index + 1)},
                                   {"BI", "100"}});
    // The trailing "N" item is a payment of -100. The tests expect it never to be laid out, and
    // the total of one charge stays 1.00, so it is not counted either.
    items.push_back(Dictionary{{"FD", "N"}, {"DA", "130522"}, {"BD", "Payment"}, {"BI", "-100"}});
    return Dictionary{{"LastName", "Smith, John"},
                      {"RoomNumber", "1204"},
                      {"UpdateTime", "1369224000"},
                      {"XI", *JSONRepresentation(items)},
                      {"XB", R"([{"RN":"1204","G#":"C-77","BA":"0"}])"}};
}

// Keeps only the Text alternatives of the page's command variants, in page order.
std::vector<Text> texts(const ReceiptLayout::Page& page) {
    std::vector<Text> found;
    for (const ReceiptLayout::Command& command : page) {
        if (const Text* text = std::get_if<Text>(&command))
            found.push_back(*text);
    }
    return found;
}

// Collects the rectangle of each Picture command; an empty result means nothing was drawn as a
// picture.
std::vector<QRectF> pictures(const ReceiptLayout::Page& page) {
    std::vector<QRectF> found;
    for (const ReceiptLayout::Command& command : page) {
        if (const auto* picture = std::get_if<ReceiptLayout::Picture>(&command))
            found.push_back(picture->rect);
    }
    return found;
}

// The tops of the page's charge rows (the cells at x = 55 that are dates).
std::vector<double> rowTops(const ReceiptLayout::Page& page) {
    // The "DATE" heading also sits at x = 55, so matching the date text as well keeps it out.
    // Every charge row in `record` carries this date.
    std::vector<double> tops;
    for (const Text& text : texts(page)) {
        if (text.rect.x() == 55 && text.text == "05/22/13")
            tops.push_back(text.rect.y());
    }
    return tops;
}

// Returns the first cell in page order with exactly this text, or nullptr. The pointer points into
// `page` and is valid only while that page lives.
const Text* find(const ReceiptLayout::Page& page, const QString& text) {
    for (const ReceiptLayout::Command& command : page) {
        const Text* found = std::get_if<Text>(&command);
        if (found && found->text == text)
            return found;
    }
    return nullptr;
}

// Rules are drawn as text in Font::Rule, so picking by font finds them whatever their text.
std::vector<Text> rules(const ReceiptLayout::Page& page) {
    std::vector<Text> found;
    for (const Text& text : texts(page)) {
        if (text.font == Font::Rule)
            found.push_back(text);
    }
    return found;
}

// An empty picture size lays out with no logo or letterhead. "Zede" is the property that keeps the
// logo at full size in the logo test.
std::vector<ReceiptLayout::Page> layOut(const Value& values, Layout layout, QSizeF picture = {},
                                        const QString& property = "Zede") {
    return ReceiptLayout(layout, property, picture).pages(values);
}

TEST(ReceiptLayoutTest, EmailReceiptHeadingAndFirstRowWithoutALogo) {
    const auto pages = layOut(record(1), Layout::Email);
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];
    struct Expected {
        const char* text;
        QRectF rect;
        Font font;
        Align align;
    };
    // The single row sits at y = 160, 40 below the column headings at 120. The closing rule
    // follows the row at 160 + 30 = 190, and the total sits 20 below that rule, at 210.
    const Expected expected[] = {
        {"Name:", {45, 80, 45, 20}, Font::Caption, Align::Left},
        {"Smith, John", {90, 80, 200, 20}, Font::Value, Align::Left},
        {"ROOM #", {412, 65, 85, 20}, Font::Caption, Align::Left},
        {"  :  1204", {497, 65, 100, 20}, Font::Value, Align::Left},
        {"CONF #", {412, 80, 85, 20}, Font::Caption, Align::Left},
        {"  :  C-77", {497, 80, 100, 20}, Font::Value, Align::Left},
        {"DEPARTURE", {412, 95, 85, 20}, Font::Caption, Align::Left},
        {"DATE", {55, 120, 140, 20}, Font::Caption, Align::Left},
        {"DESCRIPTION", {195, 120, 240, 20}, Font::Caption, Align::Left},
        {"CHARGES", {435, 120, 105, 20}, Font::Caption, Align::Right},
        {"05/22/13", {55, 160, 140, 20}, Font::Value, Align::Left},
        {"Charge 1", {195, 160, 240, 20}, Font::Value, Align::Left},
        {"1.00", {435, 160, 105, 20}, Font::Value, Align::Right},
        {"Total   :   1.00", {255, 210, 285, 20}, Font::Total, Align::Right},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text);
        const Text* text = find(page, QString::fromUtf8(e.text));
        // ASSERT ends the test before a missing cell would be dereferenced.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->rect, e.rect);
        EXPECT_EQ(text->font, e.font);
        EXPECT_EQ(text->align, e.align);
        EXPECT_FALSE(text->underline);
    }
    // The unprinted payment line must not appear anywhere on the page.
    EXPECT_EQ(find(page, "Payment"), nullptr);
    EXPECT_TRUE(pictures(page).empty());
}

TEST(ReceiptLayoutTest, RulesAreUnderlinedSpacesAcrossThePage) {
    struct Case {
        Layout layout;
        int spaces;
        std::vector<double> tops;
    };
    // One row: the heading's two rules and the closing rule below the row.
    const Case cases[] = {{Layout::Email, 183, {105, 135, 190}}, {Layout::Print, 173, {145, 175, 230}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spaces);
        const auto pages = layOut(record(1), c.layout);
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<Text> found = rules(pages[0]);
        ASSERT_EQ(found.size(), c.tops.size());
        for (std::size_t index = 0; index < found.size(); ++index) {
            // Each rule is 522 wide from x = 45 and 10 high. Its visible line comes from
            // underlined spaces, 183 in email and 173 in print, not from a drawn shape. The email
            // tops 105 and 135 bracket the column headings at 120, and 190 follows the row; print
            // is 40 lower throughout.
            EXPECT_EQ(found[index].rect, QRectF(45, c.tops[index], 522, 10));
            EXPECT_EQ(found[index].text, QString(c.spaces, ' '));
            EXPECT_TRUE(found[index].underline);
            EXPECT_EQ(found[index].align, Align::Center);
        }
    }
}

TEST(ReceiptLayoutTest, TwentyRowsFitTheFirstPageAndLaterPagesRepeatTheHeading) {
    // With 21 rows, the first page takes 20, at 160, 190, … 730 (160 + 19 × 30), and the 21st goes
    // to page two.
    const auto pages = layOut(record(21), Layout::Email);
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<double> first = rowTops(pages[0]);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first.front(), 160);
    EXPECT_EQ(first.back(), 730);
    // Later email pages repeat the heading 5 points higher, so the name sits at 75 and the first
    // row at 155. The total then falls at 155 + 30 + 20 = 205.
    EXPECT_EQ(rowTops(pages[1]), std::vector<double>{155});
    const Text* name = find(pages[1], "Name:");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->rect, QRectF(45, 75, 45, 20));
    EXPECT_NE(find(pages[1], "Charge 21"), nullptr);
    EXPECT_EQ(find(pages[1], "Total   :   21.00")->rect, QRectF(255, 205, 285, 20));
}

TEST(ReceiptLayoutTest, PrintReceiptPrintsItsHeadingOnceBelowTheLetterhead) {
    struct Case {
        double letterhead;
        double firstRow;
        double laterRow;
    };
    // With no letterhead the first row is at 200. A 100-high letterhead moves everything down by
    // 100, on later pages too, so later rows start at 115 + letterhead even though no heading is
    // repeated.
    const Case cases[] = {{0, 200, 115}, {100, 300, 215}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letterhead);
        const auto pages =
            layOut(record(40), Layout::Print, c.letterhead ? QSizeF(300, c.letterhead) : QSizeF());
        ASSERT_GE(pages.size(), 2u);
        EXPECT_EQ(find(pages[0], "Name:")->rect, QRectF(45, c.letterhead + 120, 45, 20));
        EXPECT_EQ(find(pages[0], "ROOM #")->rect, QRectF(412, c.letterhead + 105, 85, 20));
        EXPECT_EQ(rowTops(pages[0]).front(), c.firstRow);
        for (std::size_t index = 0; index < pages.size(); ++index) {
            SCOPED_TRACE(index);
            // The letterhead only reserves space: no print page carries a picture.
            EXPECT_TRUE(pictures(pages[index]).empty());
            if (index == 0)
                continue;
            EXPECT_EQ(find(pages[index], "Name:"), nullptr);
            EXPECT_EQ(find(pages[index], "DATE"), nullptr);
            // A page may hold no rows, so the first-row check runs only where rows exist.
            if (!rowTops(pages[index]).empty()) {
                EXPECT_EQ(rowTops(pages[index]).front(), c.laterRow);
            }
        }
    }
}

TEST(ReceiptLayoutTest, TheClosingRuleAndTotalMoveToANewPageWhenTheRowsFillOne) {
    struct Case {
        Layout layout;
        int rows; // the rows that end the first page with no room left for the closing rule
        double ruleTop;
    };
    const Case cases[] = {{Layout::Email, 20, 45}, {Layout::Print, 18, 115}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.layout));
        // Once the rows fill the first page, the closing rule and total alone open a second page,
        // which carries no rows and no heading.
        const auto pages = layOut(record(c.rows), c.layout);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(rowTops(pages[0]).size(), std::size_t(c.rows));
        EXPECT_TRUE(rowTops(pages[1]).empty());
        EXPECT_EQ(find(pages[1], "Name:"), nullptr);
        const std::vector<Text> closing = rules(pages[1]);
        ASSERT_EQ(closing.size(), 1u);
        // Email places that lone rule at 45 and print at 115, and the total sits 20 below it in
        // both.
        EXPECT_EQ(closing[0].rect.y(), c.ruleTop);
        const Text* total = find(pages[1], "Total   :   " + QString::number(c.rows) + ".00");
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->rect.y(), c.ruleTop + 20);
    }
}

TEST(ReceiptLayoutTest, LogoIsCentredAtItsSizeAndHalfSizeForTheOneProperty) {
    struct Case {
        QString property;
        QRectF logo;
        double firstRow;
    };
    // Zede draws the 200×80 logo centred on a 612-wide page, at x = (612 − 200) / 2 = 206, and
    // rows start at 160 + 80 = 240. KRV draws it at 100×40 with x as written here, and rows start
    // at 160 + 40 = 200.
    const Case cases[] = {{"Zede", {206, 50, 200, 80}, 240},
                          {"KRV", {(612 - 200 / 1.4) / 2, 50, 100, 40}, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property.toStdString());
        const auto pages = layOut(record(30), Layout::Email, {200, 80}, c.property);
        ASSERT_GE(pages.size(), 2u);
        EXPECT_EQ(pictures(pages[0]), std::vector<QRectF>{c.logo});
        EXPECT_EQ(rowTops(pages[0]).front(), c.firstRow);
        // Later pages lift both the logo and the rows by 5, as they do the heading.
        const QRectF later = c.logo.translated(0, -5);
        EXPECT_EQ(pictures(pages[1]), std::vector<QRectF>{later});
        EXPECT_EQ(rowTops(pages[1]).front(), c.firstRow - 5);
    }
    // The picture's file name depends on the layout as well as the property.
    EXPECT_EQ(ReceiptLayout::pictureName(Layout::Email, "KRV"), "receipts-KRV.png");
    EXPECT_EQ(ReceiptLayout::pictureName(Layout::Print, "KRV"), "receipt-vexo.png");
}

TEST(ReceiptLayoutTest, ARecordWithoutChargesGivesHeadingClosingRuleAndZeroTotal) {
    // Covers an empty charge list, a non-JSON one, a record whose every field is null, a null
    // value and a plain string. Each of them must still lay out.
    const Value records[] = {
        Dictionary{{"LastName", "Smith"}, {"XI", ""}},
        Dictionary{{"LastName", "Smith"}, {"XI", "<html>"}},
        Dictionary{{"LastName", Value()},
                   {"XI", Value()},
                   {"XB", Value()},
                   {"RoomNumber", Value()},
                   {"UpdateTime", Value()}},
        Value(),
        Value("not a record"),
    };
    for (const Value& values : records) {
        SCOPED_TRACE(JSONFragment(values).value_or("?"));
        for (Layout layout : {Layout::Email, Layout::Print}) {
            const auto pages = layOut(values, layout);
            // Each gives one page with the heading's two rules, the closing rule and a 0.00 total.
            ASSERT_EQ(pages.size(), 1u);
            EXPECT_TRUE(rowTops(pages[0]).empty());
            EXPECT_EQ(rules(pages[0]).size(), 3u);
            EXPECT_NE(find(pages[0], "Total   :   0.00"), nullptr);
            EXPECT_NE(find(pages[0], "  :  "), nullptr); // the empty confirmation number
        }
    }
}

TEST(ReceiptLayoutTest, ThousandsOfRowsFlowOverManyPagesInsideThePage) {
    for (Layout layout : {Layout::Email, Layout::Print}) {
        SCOPED_TRACE(int(layout));
        // 2000 rows at no more than 22 a page need at least 2000 / 22 ≈ 90.9 pages, so at least
        // 91.
        const auto pages = layOut(record(2000), layout);
        std::size_t rows = 0;
        for (const auto& page : pages) {
            rows += rowTops(page).size();
            EXPECT_LE(rowTops(page).size(), 22u);
            for (const Text& text : texts(page)) {
                // Every text cell must lie within the page's height, so nothing spills past the
                // top or bottom.
                EXPECT_GE(text.rect.top(), 0);
                EXPECT_LE(text.rect.bottom(), ReceiptLayout::pageHeight);
            }
        }
        EXPECT_EQ(rows, 2000u);
        EXPECT_GE(pages.size(), 91u);
        // The last page's total covers the rows of every page, not only its own.
        EXPECT_NE(find(pages.back(), "Total   :   2000.00"), nullptr);
    }
}

} // namespace
} // namespace hallwise
