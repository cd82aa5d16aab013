/*
 * Tests OrderLine, which builds an order record from a menu item with a quantity and an ordered
 * title, and OrderCart, a list model of such lines. Lines added to the cart either merge by title
 * or stay apart. The cart exposes display roles and keeps an item count and a total in cents. The
 * fixture attaches QAbstractItemModelTester in fatal mode, so every change a test makes to the
 * cart is checked against Qt's model rules as it happens.
 */
#include "dining/OrderCart.h"

#include "dining/OrderLine.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

// Each dish carries ContentOne, so tests can see that OrderLine keeps the item's other keys.
Dictionary dish(const std::string& title, const std::string& price, const std::string& image = "dish.jpg") {
    return Dictionary{{"Title", title}, {"Price", price}, {"Image", image}, {"ContentOne", "http://a/"}};
}

// The ordered title equals the dish title, so ByTitle merging treats two lines of one dish as the
// same.
Dictionary line(const std::string& title, const std::string& price, const char* quantity) {
    return OrderLine::make(dish(title, price), QString::fromLatin1(quantity), QString::fromStdString(title));
}

struct OrderCartTest : ::testing::Test {
    QString role(int row, OrderCart::Role r) const { return cart.data(cart.index(row), r).toString(); }

    OrderCart cart;
    // The tester is declared after cart, so it is destroyed before the model it watches.
    QAbstractItemModelTester tester{&cart, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST(OrderLineTest, ALineIsTheItemWithItsQuantityAndTitleAsOrdered) {
    // Title is replaced by the ordered title and Quantity is stored as text, while every other key
    // of the item stays.
    const Dictionary made = OrderLine::make(dish("Merlot", "9.00"), QStringLiteral("2"), "Merlot - Glass");
    EXPECT_EQ(made["Title"], Value("Merlot - Glass"));
    EXPECT_EQ(made["Quantity"], Value("2"));
    EXPECT_EQ(made["Image"], Value("dish.jpg"));
    EXPECT_EQ(made["ContentOne"], Value("http://a/"));
}

TEST(OrderLineTest, QuantityIsOneOnlyWhenAbsent) {
    struct Case {
        Value quantity;
        int expected;
    };
    // Quantity defaults to 1 only when the key is missing. "0" and "x" both give 0, and "2.7"
    // truncates to 2. The amount is the price in cents times the quantity, for example 150 * 2 =
    // 300.
    const Case cases[] = {{Value(), 1},    {Value("3"), 3}, {Value("0"), 0},
                          {Value("x"), 0}, {Value(4), 4},   {Value("2.7"), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity.description().value_or("absent"));
        Dictionary record{{"Price", "1.50"}};
        // A null Value stands for an absent key, so nothing is inserted in that case.
        if (!c.quantity.isNull())
            record.insert("Quantity", c.quantity);
        EXPECT_EQ(OrderLine::quantity(Value(record)), c.expected);
        EXPECT_EQ(OrderLine::amountCents(Value(record)), 150 * c.expected);
    }
}

TEST_F(OrderCartTest, TheSameTitleTwiceIsOneLineWithTheSummedQuantity) {
    cart.add(line("Soup 1", "4.99", "2"), OrderCart::Merge::ByTitle);
    cart.add(line("Starters 2", "3.99", "1"), OrderCart::Merge::ByTitle);
    Dictionary again = line("Soup 1", "5.49", "3");
    again.insert("Note", "new key");
    // The merged line stays at row 0 and sums the quantities to 2 + 3 = 5, but its price is the
    // newer 5.49. itemCount sums every quantity: 5 + 1 = 6.
    cart.add(again, OrderCart::Merge::ByTitle);

    ASSERT_EQ(cart.rowCount(), 2);
    EXPECT_EQ(role(0, OrderCart::QuantityRole), QStringLiteral("5"));
    // The merged line carries the newer line's other keys.
    EXPECT_EQ(cart.lines()[0]["Note"], Value("new key"));
    EXPECT_EQ(role(0, OrderCart::PriceRole), QStringLiteral("$5.49"));
    EXPECT_EQ(cart.itemCount(), 6);
}

TEST_F(OrderCartTest, ABarCartKeepsEveryLineApart) {
    // With Merge::Never, identical lines become separate rows, each counted once.
    cart.add(line("Merlot - Glass", "9.00", "1"), OrderCart::Merge::Never);
    cart.add(line("Merlot - Glass", "9.00", "1"), OrderCart::Merge::Never);
    EXPECT_EQ(cart.rowCount(), 2);
    EXPECT_EQ(cart.itemCount(), 2);
}

TEST_F(OrderCartTest, RowsShowPriceQuantityAmountAndTheSeparatorUnderAllButTheLast) {
    cart.add(line("Starters 1", "2.99", "2"), OrderCart::Merge::ByTitle);
    Dictionary noQuantity = dish("Deserts 8", "13.99");
    // A record with no Quantity counts as 1, so the total is 2.99 * 2 + 13.99 = 1997 cents.
    cart.add(noQuantity, OrderCart::Merge::ByTitle);

    EXPECT_EQ(role(0, OrderCart::TitleRole), QStringLiteral("Starters 1"));
    EXPECT_EQ(role(0, OrderCart::PriceRole), QStringLiteral("$2.99"));
    EXPECT_EQ(role(0, OrderCart::AmountRole), QStringLiteral("$5.98"));
    EXPECT_EQ(role(1, OrderCart::QuantityRole), QStringLiteral("1"));
    EXPECT_EQ(role(1, OrderCart::AmountRole), QStringLiteral("$13.99"));
    EXPECT_TRUE(cart.data(cart.index(0), OrderCart::SeparatorRole).toBool());
    EXPECT_FALSE(cart.data(cart.index(1), OrderCart::SeparatorRole).toBool());
    EXPECT_EQ(cart.totalCents(), 1997);

    QSignalSpy changed(&cart, &QAbstractItemModel::dataChanged);
    // Removing the last row emits dataChanged for the row above it, because that row is now last
    // and loses its separator.
    ASSERT_TRUE(cart.removeAt(1));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_FALSE(cart.data(cart.index(0), OrderCart::SeparatorRole).toBool());
}

TEST_F(OrderCartTest, PricesThatAreNoNumbersCountAsZero) {
    cart.add(line("Odd", "market price", "2"), OrderCart::Merge::ByTitle);
    cart.add(line("Fine", "1.25", "2"), OrderCart::Merge::ByTitle);
    Dictionary noPrice{{"Title", "No price"}, {"Quantity", "3"}};
    cart.add(noPrice, OrderCart::Merge::ByTitle);
    // "market price" reads as 0 cents, so only Fine counts: 125 * 2 = 250.
    EXPECT_EQ(cart.totalCents(), 250);
    EXPECT_EQ(role(0, OrderCart::AmountRole), QStringLiteral("$0.00"));
    // The price role puts a dollar sign before the stored price, so a line with no Price shows the
    // sign alone.
    EXPECT_EQ(role(2, OrderCart::PriceRole), QStringLiteral("$"));
}

TEST_F(OrderCartTest, RemovingAndClearingChangeTheListRowByRow) {
    cart.add(line("A", "1.00", "1"), OrderCart::Merge::ByTitle);
    cart.add(line("B", "2.00", "1"), OrderCart::Merge::ByTitle);
    QSignalSpy linesChanged(&cart, &OrderCart::linesChanged);
    // Out-of-range indexes return false and emit nothing. The later removeAt and clear each emit
    // linesChanged once, for a total of two.
    EXPECT_FALSE(cart.removeAt(2));
    EXPECT_FALSE(cart.removeAt(-1));
    EXPECT_EQ(linesChanged.count(), 0);
    ASSERT_TRUE(cart.removeAt(0));
    EXPECT_EQ(role(0, OrderCart::TitleRole), QStringLiteral("B"));
    cart.clear();
    EXPECT_EQ(cart.rowCount(), 0);
    EXPECT_EQ(cart.totalCents(), 0);
    EXPECT_EQ(linesChanged.count(), 2);
}

} // namespace
} // namespace hallwise
