#include "dining/OrderViewController.h"

#include "dining/OrderLine.h"

#include "RecordingAlerts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

struct OrderViewControllerTest : ::testing::Test {
    OrderViewControllerTest() {
        add("Starters 1", "2.99", "2");
        add("Deserts 8", "13.99", "1");
        cartView.reloadView();
    }
    void add(const std::string& title, const std::string& price, const char* quantity) {
        const Dictionary item{{"Title", title}, {"Price", price}};
        cart.add(OrderLine::make(item, quantity, QString::fromStdString(title)), OrderCart::Merge::ByTitle);
    }
    const AlertRequest& lastAlert() const { return alerts.alerts().back(); }

    test::RecordingAlerts alerts;
    OrderCart cart;
    int hidden = 0;
    OrderViewController cartView{alerts, cart, "arrayAllFoods", [this] { ++hidden; }};
};

TEST_F(OrderViewControllerTest, TheTotalIsTheSumOfTheLinesToTheCent) {
    EXPECT_EQ(cartView.labelTotal(), QStringLiteral("$19.97"));
    EXPECT_EQ(cartView.strTotal(), QStringLiteral("19.97"));
    QSignalSpy changed(&cartView, &OrderViewController::totalChanged);
    add("Soup 3", "0.10", "3");
    EXPECT_EQ(cartView.labelTotal(), QStringLiteral("$20.27"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(cartView.lblRoomTable(), QStringLiteral("Room #:"));
}

TEST_F(OrderViewControllerTest, ALineGoesOnlyOnceItsRemovalIsConfirmed) {
    alerts.queueAnswer(1);
    cartView.commitEditingStyle(0);
    EXPECT_EQ(lastAlert().title, QStringLiteral("Remove item"));
    EXPECT_EQ(lastAlert().message, QStringLiteral("Please confirm the removal of this item."));
    EXPECT_EQ(lastAlert().buttons, QStringList({"Yes", "NO"}));
    EXPECT_EQ(cart.rowCount(), 2) << "NO keeps the line";

    alerts.queueAnswer(0);
    cartView.commitEditingStyle(0);
    ASSERT_EQ(cart.rowCount(), 1);
    EXPECT_EQ(cart.lines()[0]["Title"], Value("Deserts 8"));
    EXPECT_EQ(cartView.labelTotal(), QStringLiteral("$13.99"));

    cartView.commitEditingStyle(5);
    EXPECT_EQ(alerts.alerts().size(), 2u) << "no row, no question";
}

// "Clear Menu" ends the guest's order: its lines and the room typed go; "Do Not Clear" keeps both.
TEST_F(OrderViewControllerTest, SubmitOffersToClearTheCart) {
    struct Case {
        int button;
        int linesLeft;
        const char* total;
        const char* room;
    };
    const Case cases[] = {{0, 2, "$19.97", "412"}, {1, 0, "$0.00", ""}};
    cartView.setTextFieldRoom(QStringLiteral("412"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        alerts.queueAnswer(c.button);
        cartView.btnSubmitClick();
        EXPECT_EQ(lastAlert().title, QStringLiteral("Confirm"));
        EXPECT_EQ(lastAlert().message, QStringLiteral("Confirm clear menu"));
        EXPECT_EQ(lastAlert().buttons, QStringList({"Do Not Clear", "Clear Menu"}));
        EXPECT_EQ(cart.rowCount(), c.linesLeft);
        EXPECT_EQ(cartView.labelTotal(), QString(c.total));
        EXPECT_EQ(cartView.textFieldRoom(), QString(c.room));
    }
    cartView.btnSubmitClick();
    EXPECT_EQ(lastAlert().title, QStringLiteral("Continue"));
    EXPECT_EQ(lastAlert().message, QStringLiteral("Your cart is empty."));
    EXPECT_EQ(lastAlert().buttons, QStringList({"Ok"}));
}

TEST_F(OrderViewControllerTest, AnAnswerAfterTheCartIsGoneChangesNothing) {
    OrderCart other;
    other.add(Dictionary{{"Title", "A"}, {"Price", "1"}}, OrderCart::Merge::ByTitle);
    {
        OrderViewController gone(alerts, other, "arrayAllFoods", {});
        gone.btnSubmitClick();
    }
    ASSERT_TRUE(alerts.answerPending(1));
    EXPECT_EQ(other.rowCount(), 1);
}

TEST_F(OrderViewControllerTest, TheRoomFieldLiftsTheCartAndCloseBringsItDown) {
    cartView.setTextFieldRoom(QStringLiteral("412"));
    cartView.textFieldDidBeginEditing();
    EXPECT_EQ(cartView.viewY(), OrderViewController::roomLiftY);
    EXPECT_EQ(cartView.viewMoveMs(), 500);
    QSignalSpy endEditing(&cartView, &OrderViewController::endEditingRequested);
    cartView.btnCloseClick();
    EXPECT_EQ(cartView.viewY(), 0);
    EXPECT_EQ(cartView.viewMoveMs(), 300);
    EXPECT_EQ(endEditing.count(), 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(cartView.textFieldRoom(), QStringLiteral("412")) << "the room number stays";
}

} // namespace
} // namespace hallwise
