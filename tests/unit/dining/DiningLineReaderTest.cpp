/*
 * Checks that a dining line's price times quantity becomes whole cents held within
 * MoneyText::limit. The reading must match for the board's item records (amount, qty) and for cart
 * lines (Price, Quantity), and a total over several lines must stay within the same bound. Each
 * case goes through both DiningLineReader forms and through OrderLine, so all three readings must
 * agree.
 */
#include "dining/DiningLineReader.h"

#include "dining/MoneyText.h"
#include "dining/OrderLine.h"

#include <gtest/gtest.h>

#include <string>

namespace hallwise {
namespace {

// A line of the board's item list and the same line as the cart holds it.
Value itemLine(const Value& amount, const Value& quantity) {
    return Dictionary{{"description", "Soup"}, {"amount", amount}, {"qty", quantity}};
}
Value cartLine(const Value& price, const Value& quantity) {
    return Dictionary{{"Title", "Soup"}, {"Price", price}, {"Quantity", quantity}};
}

// Server amounts and quantities of any size give a product held within the money limit, the same on the
// order detail (item form) as in the cart.
TEST(DiningLineReaderTest, PriceTimesQuantityIsHeldWithinTheLimitInEitherForm) {
    struct Case {
        Value price;
        Value quantity;
        std::int64_t cents;
    };
    // Worked cases: "3.99" times "3" is 1197 cents. "2e3" reads as 2000 dollars, so times 2 it is
    // 400000 cents. Text that is no number counts as 0. The last case shows the quantity held at
    // 2147483647 before multiplying: 2147483647 × 100 cents = 214'748'364'700.
    const Case cases[] = {
        {Value("3.99"), Value("3"), 1197},
        {Value("2e3"), Value("2"), 400000},
        {Value::number("2e3"), Value(2), 400000},
        {Value("-1"), Value("4"), -400},
        {Value("abc"), Value("9"), 0},
        {Value("9999999999999.99"), Value("1"), 999'999'999'999'999},
        {Value("9999999999999.99"), Value("2"), MoneyText::limit},
        {Value("99999999999999999999"), Value("2147483647"), MoneyText::limit},
        {Value("99999999999999999999"), Value("-2147483648"), -MoneyText::limit},
        {Value("92233720368547758.07"), Value("99999999999"), MoneyText::limit},
        {Value("1.00"), Value("99999999999999999999"), 214'748'364'700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price.description().value_or("") + " x " + c.quantity.description().value_or(""));
        EXPECT_EQ(DiningLineReader::amountCents(itemLine(c.price, c.quantity)), c.cents);
        EXPECT_EQ(DiningLineReader::amountCents(cartLine(c.price, c.quantity)), c.cents);
        EXPECT_EQ(OrderLine::amountCents(cartLine(c.price, c.quantity)), c.cents) << "the cart's own reading";
    }
}

TEST(DiningLineReaderTest, ATotalOfHugeLinesStopsAtTheLimit) {
    const Array huge{itemLine(Value("9999999999999"), Value("1")),
                     itemLine(Value("9999999999999"), Value("1")), itemLine(Value("-0.01"), Value("1"))};
    // Each of the first two lines is 999'999'999'999'900 cents, so their sum passes the limit and
    // is held there. The one-cent refund after that leaves limit − 1, which only comes out if the
    // running total is clamped line by line rather than once at the end.
    EXPECT_EQ(DiningLineReader::totalCents(huge), MoneyText::limit - 1);
    const Array refunds{itemLine(Value("-9999999999999"), Value("1000")),
                        itemLine(Value("-1e20"), Value("1"))};
    EXPECT_EQ(DiningLineReader::totalCents(refunds), -MoneyText::limit);
    // The cart line with an empty quantity counts as one: 2 × 2.99 = 5.98, plus 13.99, gives
    // 19.97.
    const Array ordinary{itemLine(Value("2.99"), Value("2")), cartLine(Value("13.99"), Value())};
    EXPECT_EQ(MoneyText::text(DiningLineReader::totalCents(ordinary)), QStringLiteral("19.97"));
}

} // namespace
} // namespace hallwise
