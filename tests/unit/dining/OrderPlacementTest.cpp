/*
 * Tests OrderPlacement, which sends a cart to the orders service in steps: one restaurant request,
 * one order request, then one item request per line, each a multipart form that begins with the
 * device field. The fixture queues canned transport answers in the order the requests will use
 * them, calls place, then advances the scheduler by the draw delay, because nothing goes out
 * before that. The outcome callback reports whether the order was placed, its order ID, and how
 * many items were sent and how many were taken. A bad restaurant or order answer ends the run
 * there, while every item request goes out whatever the answers before it were.
 */
#include "dining/OrderPlacement.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "forms/MultipartForm.h"
#include "screens/ScreenRequests.h"

#include "TestValues.h"

#include <gtest/gtest.h>

#include <optional>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

using test::json;
using F = FormField;

const char* const base = "https://servicehost.example/site/orders/";

// Encodes fields the way the placement does, in standard style, so expected bodies can be compared
// byte for byte with what was sent.
std::optional<std::string> form(const std::vector<FormField>& fields) {
    return MultipartForm::encode(fields, FormStyle::Standard).body;
}

struct OrderPlacementTest : ::testing::Test, test::ScreenFixture {
    // The hotel name stored here is what the restaurant request carries as dirLocation.
    OrderPlacementTest() { settings.setObject(Value("grandhotel"), "CheckoutHotelName"); }

    /// Places the order and lets it go out after the busy view's draw delay.
    void place(const char* lines, std::string room = "1204", std::string type = "arrayAllFoods") {
        // Reset so that a loop case cannot pass on the outcome left by the case before it.
        outcome.reset();
        placement.place({json(lines).toArray(), std::move(room), std::move(type)},
                        [this](const OrderPlacement::Outcome& result) { outcome = result; });
        // Requests go out only after the busy view's draw delay; without this advance no request
        // would be sent and the callback would never run.
        scheduler.advance(OrderPlacement::drawDelay);
    }
    // Queues the answers the first two steps need: restaurant 7, then order 431 as a JSON number,
    // which the outcome reports as the string "431".
    void answerRestaurantAndOrder() {
        transport.queueAnswer(200, R"([{"restaurantID":"7"}])");
        transport.queueAnswer(200, R"([{"orderID":431}])");
    }
    F device() const { return FormField::text("A888", identity.getDeviceID()); }

    ScreenRequests requests{context};
    OrderPlacement placement{context, requests};
    std::optional<OrderPlacement::Outcome> outcome;
};

const char* const twoLines = R"([{"Title":"Soup 1","Price":"2.99","Quantity":"2"},)"
                             R"({"description":"Club Sandwich","amount":"13.99","qty":"1"}])";

TEST_F(OrderPlacementTest, TheRestaurantTheOrderAndEachItemAreSentInTurn) {
    answerRestaurantAndOrder();
    transport.queueAnswer(200, "1");
    transport.queueAnswer(200, "1");
    place(twoLines, "1204", "arrayBarFoods");

    const auto sent = transport.requests();
    // Four requests: restaurant, order, and one per cart line.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].url, std::string(base) + "ipadorders_restaurant_input.php");
    EXPECT_EQ(sent[0].body,
              form({device(), F::text("strType", "arrayBarFoods"), F::text("dirLocation", "grandhotel")}));
    EXPECT_EQ(sent[1].url, std::string(base) + "ipadorders_orders_input.php");
    EXPECT_EQ(sent[1].body, form({device(), F::text("restaurantID", "7"), F::text("destination", "1204")}));
    EXPECT_EQ(sent[2].url, std::string(base) + "ipadorders_items_input.php");
    // amountTotal is price times quantity to the cent, so 2.99 × 2 = 5.98. The second line uses
    // description/amount/qty keys instead of Title/Price/Quantity and is read the same way.
    EXPECT_EQ(sent[2].body, form({device(), F::text("retaurantID", "7"), F::text("orderID", "431"),
                                  F::text("description", "Soup 1"), F::text("qty", "2"),
                                  F::text("amount", "2.99"), F::text("amountTotal", "5.98")}));
    EXPECT_EQ(sent[3].body, form({device(), F::text("retaurantID", "7"), F::text("orderID", "431"),
                                  F::text("description", "Club Sandwich"), F::text("qty", "1"),
                                  F::text("amount", "13.99"), F::text("amountTotal", "13.99")}));

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->placed);
    EXPECT_EQ(outcome->orderID, "431");
    EXPECT_EQ(outcome->itemsTaken, 2u);
    // The busy text is shown once for the whole run and is hidden again by the time the outcome
    // arrives.
    EXPECT_EQ(busyView.shownMessages(), QStringList{OrderPlacement::busyText});
    EXPECT_FALSE(busyView.isShown());
}

TEST_F(OrderPlacementTest, TheOrderIsPlacedOnlyWhenEveryItemWasTaken) {
    struct Case {
        const char* name;
        std::vector<const char*> itemAnswers;
        bool placed;
    };
    // Only the exact answer "1" counts as taken: "0", "error" and " 1" with a leading space each
    // keep the order from being placed, wherever they come in the list.
    const Case cases[] = {
        {"every item taken", {"1", "1", "1"}, true},
        {"the first refused, the last taken", {"0", "1", "1"}, false},
        {"the middle one refused", {"1", "error", "1"}, false},
        {"the last refused", {"1", "1", " 1"}, false},
    };
    const char* const threeLines =
        R"([{"Title":"A","Price":"1"},{"Title":"B","Price":"2"},{"Title":"C","Price":"3"}])";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The transport keeps every request across loop cases, so counts are taken relative to
        // this.
        const std::size_t before = transport.requestCount();
        answerRestaurantAndOrder();
        for (const char* answer : c.itemAnswers)
            transport.queueAnswer(200, answer);
        place(threeLines);
        // 5 = restaurant + order + three items.
        EXPECT_EQ(transport.requestCount() - before, 5u) << "every line is sent whatever the one before did";
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->placed, c.placed);
        // itemsSent counts the lines sent, not the lines taken.
        EXPECT_EQ(outcome->itemsSent, 3u);
    }
}

TEST_F(OrderPlacementTest, ABadAnswerToTheRestaurantOrTheOrderStopsThePlacementThere) {
    struct Step {
        const char* name;
        std::size_t answeredBefore; // good answers queued ahead of the bad one
    };
    // answeredBefore is the number of good answers ahead of the bad one: 0 fails the restaurant
    // step, and 1 lets the restaurant answer 7 and fails the order step.
    const Step steps[] = {{"restaurant", 0}, {"order", 1}};
    std::vector<test::BadAnswer> answers = test::badAnswers();
    // An empty identifier and an empty list are added to the shared bad answers, and each must
    // fail either step just as those do.
    answers.push_back(
        {"an identifier that is empty", HttpAnswer{200, {}, R"([{"restaurantID":"","orderID":""}])"}});
    answers.push_back({"a list of no records", HttpAnswer{200, {}, "[]"}});
    for (const Step& step : steps) {
        for (const test::BadAnswer& bad : answers) {
            SCOPED_TRACE(std::string(step.name) + ": " + bad.name);
            const std::size_t before = transport.requestCount();
            if (step.answeredBefore > 0)
                transport.queueAnswer(200, R"([{"restaurantID":"7"}])");
            transport.queueResult(bad.result);
            place(R"([{"Title":"A","Price":"1"}])");
            // A failed restaurant step sends 1 request and a failed order step sends 2; no item
            // request goes out.
            EXPECT_EQ(transport.requestCount() - before, step.answeredBefore + 1) << "nothing more is sent";
            ASSERT_TRUE(outcome);
            EXPECT_FALSE(outcome->placed);
            EXPECT_EQ(outcome->itemsSent, 0u);
            EXPECT_FALSE(busyView.isShown());
        }
    }
}

TEST_F(OrderPlacementTest, ABadAnswerToAnItemFailsThePlacement) {
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        answerRestaurantAndOrder();
        transport.queueAnswer(200, "1");
        transport.queueResult(bad.result);
        place(R"([{"Title":"A","Price":"1"},{"Title":"B","Price":"2"}])");
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->placed);
        // The first item is taken and the second is answered badly, giving one taken out of two
        // sent, and the order is not placed.
        EXPECT_EQ(outcome->itemsTaken, 1u);
        EXPECT_EQ(outcome->itemsSent, 2u);
    }
}

TEST_F(OrderPlacementTest, AnItemsAmountsAreToTheCentWhateverFormItsLineHas) {
    struct Case {
        const char* line;
        std::vector<FormField> fields;
    };
    // Prices are rounded to the cent before they are multiplied: "2.675" becomes 2.68, and 2.68 ×
    // 7 = 18.76 rather than 18.73. A numeric 0.1 prints as "0.10", with quantity 1 when none is
    // given. An unreadable price like "free" counts as 0.00. When both key sets are present,
    // description, amount and qty win over Title, Price and Quantity, so the total is 1.50 × 2 =
    // 3.00.
    const Case cases[] = {
        {R"({"Title":"Wine - Glass","Price":"8.10","Quantity":"3"})",
         {F::text("description", "Wine - Glass"), F::text("qty", "3"), F::text("amount", "8.10"),
          F::text("amountTotal", "24.30")}},
        {R"({"Title":"Tea","Price":0.1})",
         {F::text("description", "Tea"), F::text("qty", "1"), F::text("amount", "0.10"),
          F::text("amountTotal", "0.10")}},
        {R"({"description":"Cake","amount":"2.675","qty":"7"})",
         {F::text("description", "Cake"), F::text("qty", "7"), F::text("amount", "2.68"),
          F::text("amountTotal", "18.76")}},
        {R"({"Title":"Water","Price":"free","Quantity":"2"})",
         {F::text("description", "Water"), F::text("qty", "2"), F::text("amount", "0.00"),
          F::text("amountTotal", "0.00")}},
        {R"({"description":"Item first","Title":"cart title","amount":"1.5","Price":"9","qty":2,"Quantity":5})",
         {F::text("description", "Item first"), F::text("qty", "2"), F::text("amount", "1.50"),
          F::text("amountTotal", "3.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<FormField> fields = OrderPlacement::itemFields(json(c.line));
        EXPECT_EQ(form(fields), form(c.fields));
    }
}

// Placed without advancing the scheduler, so the busy view is up but nothing has gone out yet.
TEST_F(OrderPlacementTest, AScreenClosedBeforeThePlacementWentOutSendsNothing) {
    placement.place({json(R"([{"Title":"A","Price":"1"}])").toArray(), "1204", "arrayAllFoods"},
                    [this](const OrderPlacement::Outcome& result) { outcome = result; });
    EXPECT_TRUE(busyView.isShown());
    // Closing the requests before the draw delay ends the pending placement: the busy view goes, a
    // later advance sends nothing, and the callback never runs.
    requests.close();
    EXPECT_FALSE(busyView.isShown());
    scheduler.advance(1s);
    EXPECT_EQ(transport.requestCount(), 0u);
    EXPECT_FALSE(outcome);
}

} // namespace
} // namespace hallwise
