/*
 * Checks ReceiptCharges, which turns a record's XI charge list, stored as JSON text, into receipt
 * rows and a total in cents. It also checks the static helpers for amount text, duplicate merging,
 * the confirmation number from XB, date cells and the departure date. Each case is built with
 * test::json, so it controls the exact shape of every item. Input that is malformed or not a list
 * must give no rows and a zero total, not an error.
 */
#include "checkout/ReceiptCharges.h"

#include "TestValues.h"
#include "json/JsonConvenience.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hallwise {
namespace {

using test::json;

Value recordWithCharges(const Value& items) {
    // Serializes the items back to JSON text, because XI holds text in stored records. The result
    // is dereferenced, so serialization is assumed to succeed.
    return Dictionary{{"LastName", "Smith"}, {"XI", *JSONRepresentation(items)}};
}

// Row descriptions in row order, used to see which items became rows.
std::vector<QString> descriptions(const ReceiptCharges& charges) {
    std::vector<QString> texts;
    for (const ReceiptCharges::Row& row : charges.rows())
        texts.push_back(row.description);
    return texts;
}

TEST(ReceiptChargesTest, RepeatedChargesAreMergedKeepingTheFirstInOrder) {
    const Value first = json(R"({"DA":"130522","TI":"101500","BI":"1999","DC":"RM","BD":"Room","F#":"1"})");
    struct Case {
        const char* name;
        Array items;
        // The kept indexes must be given in input order.
        std::vector<std::size_t> kept; // indexes into items
    };
    // Duplicates are judged on DA, TI, BI, DC and BD, while F# is ignored and a numeric BI equals
    // the same text. The "join" case shows fields are compared one by one: "1"+"2" and "12"+""
    // would otherwise collide. Missing keys, nulls and non-dictionaries never merge.
    const Case cases[] = {
        {"identical", {first, first}, {0}},
        {"differing only in the folio field",
         {first, json(R"({"DA":"130522","TI":"101500","BI":"1999","DC":"RM","BD":"Room","F#":"2"})")},
         {0}},
        {"amount as a number equals the same text",
         {first, json(R"({"DA":"130522","TI":"101500","BI":1999,"DC":"RM","BD":"Room","F#":"3"})")},
         {0}},
        {"another charge code",
         {first, json(R"({"DA":"130522","TI":"101500","BI":"1999","DC":"TX","BD":"Room"})")},
         {0, 1}},
        {"another time",
         {first, json(R"({"DA":"130522","TI":"101501","BI":"1999","DC":"RM","BD":"Room"})")},
         {0, 1}},
        {"texts that only join alike",
         {json(R"({"DA":"1","TI":"2","BI":"3","DC":"4","BD":"5"})"),
          json(R"({"DA":"12","TI":"","BI":"3","DC":"4","BD":"5"})")},
         {0, 1}},
        {"a missing key is never a duplicate",
         {json(R"({"DA":"130522","TI":"1","BI":"5","DC":"X"})"),
          json(R"({"DA":"130522","TI":"1","BI":"5","DC":"X"})")},
         {0, 1}},
        {"null is never a duplicate",
         {json(R"({"DA":null,"TI":"1","BI":"5","DC":"X","BD":"a"})"),
          json(R"({"DA":null,"TI":"1","BI":"5","DC":"X","BD":"a"})")},
         {0, 1}},
        {"items that are no dictionaries are kept", {Value("x"), Value("x"), Value(5)}, {0, 1, 2}},
        {"groups keep their first, in input order",
         {first, json(R"({"DA":"130523","TI":"1","BI":"1","DC":"X","BD":"b"})"), first,
          json(R"({"DA":"130523","TI":"1","BI":"1","DC":"X","BD":"b","F#":"9"})"), first},
         {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected array is built from the kept items, so both which items survive and their
        // order are checked.
        Array expected;
        for (std::size_t index : c.kept)
            expected.push_back(c.items[index]);
        EXPECT_EQ(ReceiptCharges::withoutDuplicates(c.items), expected);
    }
}

TEST(ReceiptChargesTest, OnlyItemsMarkedYAreRowsAndCountTowardTheTotal) {
    // Only an exact uppercase "Y" in FD makes a row, so the payment, lowercase, empty, missing and
    // null marks are left out. The two rows total 1999 + 1 = 2000 cents, shown as "20.00". Tax
    // gives a numeric DA and BI.
    const ReceiptCharges charges(recordWithCharges(json(R"([
        {"FD":"Y","DA":"130522","BD":"Room","BI":"1999"},
        {"FD":"N","DA":"130522","BD":"Payment","BI":"-5000"},
        {"FD":"y","DA":"130522","BD":"Lower case","BI":"100"},
        {"FD":"","DA":"130522","BD":"Empty","BI":"100"},
        {"DA":"130522","BD":"No mark","BI":"100"},
        {"FD":null,"DA":"130522","BD":"Null mark","BI":"100"},
        {"FD":"Y","DA":130523,"BD":"Tax","BI":1}
    ])")));
    EXPECT_EQ(descriptions(charges), (std::vector<QString>{"Room", "Tax"}));
    EXPECT_EQ(charges.totalCents(), 2000);
    EXPECT_EQ(ReceiptCharges::amountText(charges.totalCents()), "20.00");
    ASSERT_EQ(charges.rows().size(), 2u);
    EXPECT_EQ(charges.rows()[0].date, "05/22/13");
    EXPECT_EQ(charges.rows()[1].date, "05/23/13");
}

TEST(ReceiptChargesTest, DuplicatesAreMergedBeforeRowsAreCounted) {
    // The items differ only in F#, so they merge into one row of 1000, not 2000.
    const ReceiptCharges charges(recordWithCharges(json(R"([
        {"FD":"Y","DA":"130522","TI":"1","BI":"1000","DC":"RM","BD":"Room","F#":"1"},
        {"FD":"Y","DA":"130522","TI":"1","BI":"1000","DC":"RM","BD":"Room","F#":"2"}
    ])")));
    EXPECT_EQ(charges.rows().size(), 1u);
    EXPECT_EQ(charges.totalCents(), 1000);
}

TEST(ReceiptChargesTest, AmountsAreCentsShownWithTwoDecimals) {
    struct Case {
        Value amount;
        const char* shown;
    };
    // Text with a fraction is cut to its whole part ("12.7" gives 12 cents), and numbers are
    // truncated too (1999.9 gives 19.99). Exponents are read ("2e3" is 20.00). Very large values
    // clamp at ±10000000000000.00. Anything non-numeric gives 0.00.
    const Case cases[] = {
        {"1999", "19.99"},
        {Value(1999), "19.99"},
        {"5", "0.05"},
        {"-250", "-2.50"},
        {"0", "0.00"},
        {"12.7", "0.12"},
        {Value::number("1999.9"), "19.99"},
        {"abc", "0.00"},
        {"", "0.00"},
        {Value(), "0.00"},
        {Value(true), "0.00"},
        {Value::number("2e3"), "20.00"},
        {Value::number("-1e300"), "-10000000000000.00"},
        {Value(Array{}), "0.00"},
        {"99999999999999999999999", "10000000000000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(ReceiptCharges::amountText(ReceiptCharges::centsOf(c.amount)), c.shown);
    }
}

TEST(ReceiptChargesTest, ChargeListsThatAreNoListsGiveNoRows) {
    // The list is expected to give no rows whether it is empty, not JSON, an object, a bare
    // number, null, a non-text value, a list without dictionaries, or cut-off JSON.
    const Value lists[] = {Value(""),
                           Value("not json"),
                           Value("{\"FD\":\"Y\"}"),
                           Value("5"),
                           Value("[]"),
                           Value(),
                           Value(7),
                           Value("[1, \"x\", null, []]"),
                           Value("[{\"FD\":\"Y\"")};
    for (const Value& list : lists) {
        SCOPED_TRACE(list.description().value_or("(no text)"));
        // The record has only XI, so no other field is needed to read the charges.
        const ReceiptCharges charges(Dictionary{{"XI", list}});
        EXPECT_TRUE(charges.rows().empty());
        EXPECT_EQ(charges.totalCents(), 0);
    }
}

TEST(ReceiptChargesTest, ManyChargesAddUpExactly) {
    Array items;
    // Each TI differs, so no item merges; 2000 items of 1 cent must add up to exactly 2000 cents,
    // shown as "20.00".
    for (int index = 0; index < 2000; ++index)
        items.push_back(
            Dictionary{{"FD", "Y"}, {"DA", "130522"}, {"TI", std::to_string(index)}, {"BI", "1"}});
    const ReceiptCharges charges(recordWithCharges(items));
    EXPECT_EQ(charges.rows().size(), 2000u);
    EXPECT_EQ(ReceiptCharges::amountText(charges.totalCents()), "20.00");
}

TEST(ReceiptChargesTest, TheConfirmationNumberIsTheFirstBalanceRecords) {
    struct Case {
        Value balance;
        const char* confirmation;
    };
    // Only the first XB entry counts, and a numeric G# is turned into text. A null or missing G#,
    // a list that is empty or malformed, a first item that is not a dictionary, or an object all
    // give "".
    const Case cases[] = {
        {R"([{"RN":"101","G#":"C-4411","BA":"2000"},{"G#":"other"}])", "C-4411"},
        {R"([{"G#":123456}])", "123456"},
        {R"([{"G#":null}])", ""},
        {R"([{"RN":"101"}])", ""},
        {"[]", ""},
        {"[", ""},
        {"", ""},
        {"x", ""},
        {R"(["C-1"])", ""},
        {R"({"G#":"C-1"})", ""},
        {Value(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance.description().value_or("(no text)"));
        EXPECT_EQ(ReceiptCharges::confirmationNumber(Dictionary{{"XB", c.balance}}), c.confirmation);
    }
    EXPECT_EQ(ReceiptCharges::confirmationNumber(Dictionary{}), "");
}

TEST(ReceiptChargesTest, DatesAreMonthDayYear) {
    struct Case {
        const char* da;
        const char* shown;
    };
    // The first six digits are read as YYMMDD, so "1305221200" still gives 05/22/13; shorter text
    // is shown as it is.
    const Case cases[] = {{"130522", "05/22/13"},
                          {"991231", "12/31/99"},
                          {"1305221200", "05/22/13"},
                          {"1305", "1305"},
                          {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.da);
        EXPECT_EQ(ReceiptCharges::dateCell(QString::fromUtf8(c.da)), c.shown);
    }
}

TEST(ReceiptChargesTest, TheDepartureIsTheLocalDateOfTheLastChange) {
    // In the POSIX TZ format the offset's sign is reversed, so "NPT-5:45" is UTC+5:45.
    test::setDeviceTimeZone("NPT-5:45");
    // 22 May 2013 20:00 UTC is already 23 May in Kathmandu.
    EXPECT_EQ(ReceiptCharges::departureDate(Dictionary{{"UpdateTime", "1369252800"}}), "05/23/13");
    EXPECT_EQ(ReceiptCharges::departureDate(Dictionary{{"UpdateTime", Value(1369209600)}}), "05/22/13");
    // Unreadable text counts as time zero, and 1970-01-01 05:45 local time still shows as
    // 01/01/70.
    EXPECT_EQ(ReceiptCharges::departureDate(Dictionary{{"UpdateTime", "not a time"}}), "01/01/70");
}

} // namespace
} // namespace hallwise
