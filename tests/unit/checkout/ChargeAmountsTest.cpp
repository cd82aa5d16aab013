#include "checkout/CheckOutBoardList.h"
#include "checkout/CheckOutRows.h"
#include "checkout/ReceiptLayout.h"

#include "ManualScheduler.h"
#include "TestValues.h"
#include "json/JsonConvenience.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hallwise {
namespace {

// A charge counted toward the sum due, its amount written into the charge list as it is (a JSON text
// such as "\"1999\"" or a number such as "2e3"); the time tells charges apart, so none is merged.
std::string charge(const std::string& amount, int time = 101500) {
    return R"({"RN":"512","G#":"134542","FD":"Y","BD":"Bar","DC":"6040","DA":"240101","TI":")" +
           std::to_string(time) + R"(","BI":)" + amount + "}";
}

// A check-out answered OK as the board receives it: the charges and the balance are JSON texts.
Value boardRecord(const std::vector<std::string>& charges, const std::string& balance) {
    std::string list = "[";
    for (const std::string& item : charges)
        list += (list.size() > 1 ? "," : "") + item;
    list += "]";
    const std::string balances = R"([{"RN":"512","G#":"134542","BA":)" + balance + "}]";
    const std::string element =
        R"({"ID":"7","InputTime":"1700000000","LastName":"Lee","RequestType":"CheckOut",)"
        R"("Status":"2","CheckoutStatus":"OK","XI":)" +
        *JSONFragment(Value(list)) + R"(,"XB":)" + *JSONFragment(Value(balances)) + "}";
    return CheckOutBoardList::recordOf(test::json(element));
}

struct Shown {
    QString balance;
    QString sum;
    std::vector<QString> receiptCells;
    QString receiptTotal;
};

Shown shown(const Value& record) {
    test::ManualScheduler clock;
    const RowPresenter rows = CheckOutRows::presenter(clock);
    Shown seen{rows.present(record, CheckOutRows::BalanceDue).toString(),
               rows.present(record, CheckOutRows::SumDue).toString(),
               {},
               {}};
    const ReceiptLayout layout(ReceiptWriter::Layout::Email, QStringLiteral("Nowhere"), QSizeF());
    for (const ReceiptLayout::Page& page : layout.pages(record)) {
        for (const ReceiptLayout::Command& command : page) {
            const auto* text = std::get_if<ReceiptLayout::Text>(&command);
            if (!text)
                continue;
            if (text->font == ReceiptLayout::Font::Total)
                seen.receiptTotal = text->text;
            else if (text->rect.x() == 435 && text->font == ReceiptLayout::Font::Value)
                seen.receiptCells.push_back(text->text);
        }
    }
    return seen;
}

// One amount, however the server writes it, is the same amount on the board's row and on the receipt.
TEST(ChargeAmountsTest, TheBoardAndTheReceiptShowOneAmountForEveryForm) {
    struct Case {
        const char* amount; // as written in the server's JSON
        const char* dollars;
    };
    const Case cases[] = {
        {R"("1999")", "19.99"},
        {"1999", "19.99"},
        {R"("3.99")", "0.03"},
        {R"("12.7")", "0.12"},
        {R"("2e3")", "20.00"},
        {"2e3", "20.00"},
        {"2E+3", "20.00"},
        {"1999.9", "19.99"},
        {R"("-1")", "-0.01"},
        {"-250", "-2.50"},
        {R"("999999999999999")", "9999999999999.99"},
        {R"("1000000000000000")", "10000000000000.00"},
        {R"("1000000000000001")", "10000000000000.00"},
        {"9223372036854775807", "10000000000000.00"},
        {R"("99999999999999999999")", "10000000000000.00"},
        {"-1e300", "-10000000000000.00"},
        {R"("abc")", "0.00"},
        {R"("")", "0.00"},
        {"null", "0.00"},
        {"true", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const QString dollars = QString::fromLatin1(c.dollars);
        const Shown seen = shown(boardRecord({charge(c.amount)}, c.amount));
        EXPECT_EQ(seen.balance, QStringLiteral("$") + dollars);
        EXPECT_EQ(seen.sum, QStringLiteral("$") + dollars + QStringLiteral("*"));
        EXPECT_EQ(seen.receiptCells, std::vector<QString>{dollars});
        EXPECT_EQ(seen.receiptTotal, QStringLiteral("Total   :   ") + dollars);
    }
}

// Sums of server amounts stop at the money limit on both screens instead of overflowing.
TEST(ChargeAmountsTest, SumsOfHugeChargesAreHeldAtTheLimitOnBothScreens) {
    struct Case {
        const char* name;
        std::vector<std::string> charges;
        const char* total;
    };
    const std::string largest = "9223372036854775807";
    const Case cases[] = {
        {"two of the largest integers", {charge(largest, 1), charge(largest, 2)}, "10000000000000.00"},
        {"two that pass the limit together",
         {charge(R"("600000000000000")", 1), charge("6e14", 2)},
         "10000000000000.00"},
        {"the largest and a refund", {charge(largest, 1), charge(R"("-1")", 2)}, "9999999999999.99"},
        {"just under the limit", {charge(R"("999999999999998")", 1), charge("1", 2)}, "9999999999999.99"},
        {"many small ones", {charge(R"("0.9")", 1), charge("1e0", 2), charge(R"("2e0")", 3)}, "0.03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown seen = shown(boardRecord(c.charges, "0"));
        EXPECT_EQ(seen.sum, QStringLiteral("$") + QString::fromLatin1(c.total) + QStringLiteral("*"));
        EXPECT_EQ(seen.receiptTotal, QStringLiteral("Total   :   ") + QString::fromLatin1(c.total));
        EXPECT_EQ(seen.receiptCells.size(), c.charges.size());
    }
}

} // namespace
} // namespace hallwise
