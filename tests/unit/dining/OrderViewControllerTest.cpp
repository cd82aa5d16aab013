/*
 * Tests OrderViewController, the cart screen over an OrderCart. It shows the total, asks before
 * removing a line or clearing the cart, and on submit checks the room and the cart before handing
 * the lines to OrderPlacement. The fixture starts with two lines totalling 19.97, queues alert
 * answers as button indexes, and queues transport answers in request order. A taken order shows
 * the confirmation and empties both the cart and the room, while any failure shows one failure
 * message and keeps both. A controller destroyed before an alert is answered, or before the draw
 * delay elapses, must leave its cart untouched and send nothing.
 */
#include "dining/OrderViewController.h"

#include "dining/OrderLine.h"
#include "dining/OrderPlacement.h"
#include "forms/MultipartForm.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using F = FormField;

const std::string ordersBase = "https://servicehost.example/site/orders/";
// Compared byte for byte with the alert, so this text must match what the controller writes
// exactly.
const QString placedFailure = "Failed to place your order\r\n please checked your network connection!.";

struct OrderViewControllerTest : ::testing::Test, test::ScreenFixture {
    OrderViewControllerTest() {
        // Sent as dirLocation in the restaurant request.
        settings.setObject(Value("grandhotel"), "CheckoutHotelName");
        add("Starters 1", "2.99", "2");
        add("Deserts 8", "13.99", "1");
        // Makes the view read the lines added above before any test looks at its total.
        cartView.reloadView();
    }
    void add(const std::string& title, const std::string& price, const char* quantity) {
        const Dictionary item{{"Title", title}, {"Price", price}};
        cart.add(OrderLine::make(item, quantity, QString::fromStdString(title)), OrderCart::Merge::ByTitle);
    }
    const AlertRequest& lastAlert() const { return alerts.alerts().back(); }
    /// Submits and lets the placement go out once its busy view had time to be drawn.
    void submit() {
        cartView.btnSubmitClick();
        // The button alone only shows the busy view; the placement goes out after drawDelay, so
        // without this advance no request would be sent.
        scheduler.advance(OrderPlacement::drawDelay);
    }
    void answerRestaurantAndOrder() {
        transport.queueAnswer(200, R"([{"restaurantID":"7"}])");
        // Here the order ID is a JSON string; it reaches the item forms and the confirmation as
        // "431".
        transport.queueAnswer(200, R"([{"orderID":"431"}])");
    }
    // Expected body of one item request for restaurant 7 and order 431, with every amount passed
    // as text.
    std::optional<std::string> itemForm(const char* title, const char* quantity, const char* price,
                                        const char* total) const {
        return MultipartForm::encode({FormField::text("A888", identity.getDeviceID()),
                                      F::text("retaurantID", "7"), F::text("orderID", "431"),
                                      F::text("description", title), F::text("qty", quantity),
                                      F::text("amount", price), F::text("amountTotal", total)},
                                     FormStyle::Standard)
            .body;
    }

    OrderCart cart;
    int hidden = 0;
    // hidden counts the calls of the hide callback, which the Close button triggers.
    OrderViewController cartView{context, cart, "arrayAllFoods", [this] { ++hidden; }};
};

TEST_F(OrderViewControllerTest, TheTotalIsTheSumOfTheLinesToTheCent) {
    // 2.99 × 2 + 13.99 = 19.97; labelTotal adds the dollar sign and strTotal is the bare amount.
    EXPECT_EQ(cartView.labelTotal(), QStringLiteral("$19.97"));
    EXPECT_EQ(cartView.strTotal(), QStringLiteral("19.97"));
    QSignalSpy changed(&cartView, &OrderViewController::totalChanged);
    // A line added to the cart directly still updates the total and emits totalChanged once: 19.97
    // + 0.10 × 3 = 20.27.
    add("Soup 3", "0.10", "3");
    EXPECT_EQ(cartView.labelTotal(), QStringLiteral("$20.27"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(cartView.lblRoomTable(), QStringLiteral("Room #:"));
}

TEST_F(OrderViewControllerTest, ALineGoesOnlyOnceItsRemovalIsConfirmed) {
    // Button 1 is "NO", so this first removal keeps the line.
    alerts.queueAnswer(1);
    cartView.commitEditingStyle(0);
    EXPECT_EQ(lastAlert().title, QStringLiteral("Remove item"));
    EXPECT_EQ(lastAlert().message, QStringLiteral("Please confirm the removal of this item."));
    EXPECT_EQ(lastAlert().buttons, QStringList({"Yes", "NO"}));
    EXPECT_EQ(cart.rowCount(), 2) << "NO keeps the line";

    // Button 0 is "Yes", which removes row 0 and leaves Deserts 8 alone with a total of 13.99.
    alerts.queueAnswer(0);
    cartView.commitEditingStyle(0);
    ASSERT_EQ(cart.rowCount(), 1);
    EXPECT_EQ(cart.lines()[0]["Title"], Value("Deserts 8"));
    EXPECT_EQ(cartView.labelTotal(), QStringLiteral("$13.99"));

    // Row 5 does not exist, so no alert is shown.
    cartView.commitEditingStyle(5);
    EXPECT_EQ(alerts.alerts().size(), 2u) << "no row, no question";
}

// "Clear Menu" ends the guest's order: its lines and the room typed go; "Do Not Clear" keeps both.
TEST_F(OrderViewControllerTest, ClearOffersToClearTheCart) {
    struct Case {
        int button;
        int linesLeft;
        const char* total;
        const char* room;
    };
    // Button 0 ("Do Not Clear") keeps both lines, the total and the room; button 1 ("Clear Menu")
    // empties the cart and the room. The order matters, because the second case leaves the cart
    // empty.
    const Case cases[] = {{0, 2, "$19.97", "412"}, {1, 0, "$0.00", ""}};
    cartView.setTextFieldRoom(QStringLiteral("412"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        alerts.queueAnswer(c.button);
        cartView.btnClearClick();
        EXPECT_EQ(lastAlert().title, QStringLiteral("Confirm"));
        EXPECT_EQ(lastAlert().message, QStringLiteral("Confirm clear menu"));
        EXPECT_EQ(lastAlert().buttons, QStringList({"Do Not Clear", "Clear Menu"}));
        EXPECT_EQ(cart.rowCount(), c.linesLeft);
        EXPECT_EQ(cartView.labelTotal(), QString(c.total));
        EXPECT_EQ(cartView.textFieldRoom(), QString(c.room));
    }
    // With the cart already empty, Clear only reports that with a single Ok and asks nothing.
    cartView.btnClearClick();
    EXPECT_EQ(lastAlert().title, QStringLiteral("Continue"));
    EXPECT_EQ(lastAlert().message, QStringLiteral("Your cart is empty."));
    EXPECT_EQ(lastAlert().buttons, QStringList({"Ok"}));
    EXPECT_EQ(transport.requestCount(), 0u) << "clearing sends nothing";
}

TEST_F(OrderViewControllerTest, AnAnswerAfterTheCartIsGoneChangesNothing) {
    OrderCart other;
    other.add(Dictionary{{"Title", "A"}, {"Price", "1"}}, OrderCart::Merge::ByTitle);
    {
        // Clear opens its confirm alert, and the controller is destroyed while that alert is still
        // open.
        OrderViewController gone(context, other, "arrayAllFoods", {});
        gone.btnClearClick();
    }
    // Answering "Clear Menu" after the controller is gone must not reach the cart, which keeps its
    // line.
    ASSERT_TRUE(alerts.answerPending(1));
    EXPECT_EQ(other.rowCount(), 1);
}

TEST_F(OrderViewControllerTest, CloseEndsTheTypingAndKeepsTheRoom) {
    cartView.setTextFieldRoom(QStringLiteral("412"));
    QSignalSpy endEditing(&cartView, &OrderViewController::endEditingRequested);
    cartView.btnCloseClick();
    EXPECT_EQ(endEditing.count(), 1);
    // Close calls the hide callback once and leaves the room as typed.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(cartView.textFieldRoom(), QStringLiteral("412")) << "the room number stays";
}

// The guest's order goes to the service host for the room typed: restaurant, order, one step per line.
TEST_F(OrderViewControllerTest, SubmitPlacesTheCartForTheRoomAndEmptiesItOnceTaken) {
    cartView.setTextFieldRoom(QStringLiteral("412"));
    QSignalSpy endEditing(&cartView, &OrderViewController::endEditingRequested);
    answerRestaurantAndOrder();
    transport.queueAnswer(200, "1");
    transport.queueAnswer(200, "1");
    submit();

    // At least once, since typing may be ended more than once during a submit.
    EXPECT_GE(endEditing.count(), 1) << "submitting ends the typing";
    const auto sent = transport.requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].url, ordersBase + "ipadorders_restaurant_input.php");
    EXPECT_EQ(sent[0].body, MultipartForm::encode({FormField::text("A888", identity.getDeviceID()),
                                                   F::text("strType", "arrayAllFoods"),
                                                   F::text("dirLocation", "grandhotel")},
                                                  FormStyle::Standard)
                                .body);
    EXPECT_EQ(sent[1].url, ordersBase + "ipadorders_orders_input.php");
    EXPECT_EQ(sent[1].body,
              MultipartForm::encode({FormField::text("A888", identity.getDeviceID()),
                                     F::text("restaurantID", "7"), F::text("destination", "412")},
                                    FormStyle::Standard)
                  .body);
    EXPECT_EQ(sent[2].body, itemForm("Starters 1", "2", "2.99", "5.98"));
    EXPECT_EQ(sent[3].body, itemForm("Deserts 8", "1", "13.99", "13.99"));

    // The confirmation has no title, uses the order ID from the answer and carries tag 100. Once
    // the order is taken, the cart, the total and the room are all reset.
    EXPECT_EQ(lastAlert().title, QString());
    EXPECT_EQ(lastAlert().message, QStringLiteral("Confirmation#:431\r\nThank you for your order!"));
    EXPECT_EQ(lastAlert().buttons, QStringList({"Cancel", "OK"}));
    EXPECT_EQ(lastAlert().tag, 100);
    EXPECT_EQ(cart.rowCount(), 0);
    EXPECT_EQ(cartView.labelTotal(), QStringLiteral("$0.00"));
    EXPECT_EQ(cartView.textFieldRoom(), QString());
    EXPECT_FALSE(busyView.isShown());
}

TEST_F(OrderViewControllerTest, AnEmptyCartOrRoomIsRefusedWithoutSending) {
    struct Case {
        const char* name;
        bool emptyCart;
        const char* room;
        const char* message;
    };
    // clear() persists across cases, so the cart is still full in the first case and empty in the
    // second. Both refusals leave the room field as typed.
    const Case cases[] = {
        {"no room typed", false, "", "Please enter your room number."},
        {"an empty cart", true, "412", "Your cart is empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.emptyCart)
            cart.clear();
        cartView.setTextFieldRoom(QString::fromLatin1(c.room));
        submit();
        EXPECT_EQ(lastAlert().title, QStringLiteral("Submit Order"));
        EXPECT_EQ(lastAlert().message, QString::fromLatin1(c.message));
        EXPECT_EQ(lastAlert().buttons, QStringList({"Done"}));
        EXPECT_EQ(transport.requestCount(), 0u);
        EXPECT_EQ(cartView.textFieldRoom(), QString::fromLatin1(c.room));
    }
}

// A refused or failed order keeps the lines and the room, so that the guest can send it again; nothing the
// host says crashes the cart.
TEST_F(OrderViewControllerTest, AnOrderTheHostDidNotTakeKeepsTheCart) {
    struct Case {
        std::string name;
        std::vector<TransportResult> answers;
    };
    // An error HTTP status fails a step even when its body would be good. A 500 at the restaurant
    // stops before the order request, and a 503 on the last item fails the whole order after the
    // first item was taken.
    std::vector<Case> cases{
        {"the restaurant refused with an error status", {HttpAnswer{500, {}, R"([{"restaurantID":"7"}])"}}},
        {"the order refused with an error status",
         {HttpAnswer{200, {}, R"([{"restaurantID":"7"}])"}, HttpAnswer{404, {}, R"([{"orderID":"431"}])"}}},
        {"the last item refused with an error status",
         {HttpAnswer{200, {}, R"([{"restaurantID":"7"}])"}, HttpAnswer{200, {}, R"([{"orderID":"431"}])"},
          HttpAnswer{200, {}, "1"}, HttpAnswer{503, {}, "1"}}},
    };
    // Every shared bad answer is also tried at the restaurant step; each result is moved out
    // because it is queued only once.
    for (test::BadAnswer& bad : test::badAnswers())
        cases.push_back({"the restaurant answered " + bad.name, {std::move(bad.result)}});
    cartView.setTextFieldRoom(QStringLiteral("412"));
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (TransportResult& answer : c.answers)
            transport.queueResult(std::move(answer));
        submit();
        EXPECT_EQ(lastAlert().message, placedFailure);
        EXPECT_EQ(lastAlert().buttons, QStringList({"Cancel", "OK"}));
        EXPECT_EQ(cart.rowCount(), 2);
        EXPECT_EQ(cartView.labelTotal(), QStringLiteral("$19.97"));
        EXPECT_EQ(cartView.textFieldRoom(), QStringLiteral("412"));
        // Every queued answer must be used up, so each case queues only what it reaches and leaves
        // nothing over for the next case.
        EXPECT_EQ(transport.pendingAnswers(), 0u);
    }
}

TEST_F(OrderViewControllerTest, ACartClosedBeforeItsOrderGoesOutSendsNothing) {
    OrderCart other;
    other.add(Dictionary{{"Title", "A"}, {"Price", "1"}}, OrderCart::Merge::ByTitle);
    {
        // Submitted, then destroyed before drawDelay elapses.
        OrderViewController gone(context, other, "arrayBarFoods", {});
        gone.setTextFieldRoom(QStringLiteral("12"));
        gone.btnSubmitClick();
    }
    // Advancing afterwards sends nothing, shows no alert, leaves the busy view hidden and keeps
    // the other cart's line.
    scheduler.advance(OrderPlacement::drawDelay);
    EXPECT_EQ(transport.requestCount(), 0u);
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_FALSE(busyView.isShown());
    EXPECT_EQ(other.rowCount(), 1);
}

} // namespace
} // namespace hallwise
