/*
 * Drives the dining order pages end to end through a simulator that SetUp starts for each test. A
 * placement takes three steps: a restaurant for a menu type, an order for a room, then one item
 * post per line. The order and its items are then read from the order list and the item list, both
 * filtered by site and an optional update time. Status changes post the order or item ID, after
 * the device and site, to the open, close, update-order and update-item pages. Refusal tests
 * snapshot both lists as JSON text and compare them afterwards, to show that a refused step
 * changed nothing.
 */
#include "Cents.h"
#include "DemoDiningService.h"
#include "DemoFoodMenu.h"
#include "PageRequest.h"
#include "RunningSimulator.h"
#include "UnixTime.h"
#include "forms/FormField.h"
#include "net/Endpoints.h"
#include "json/JsonConvenience.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace hallwise;
using namespace hallwise::services;

// The service host's dining order pages, run in this process and reached through the kiosk's own access
// point and CurlTransport, with the fields in the order the kiosk sends them.

namespace {

using Fields = std::vector<FormField>;

// The text of a value; empty for anything else.
std::string textIn(const Value& value) {
    return value.isString() ? value.toString() : std::string();
}

// The demo dining site; "elsewhere" is used as a site that holds no orders.
const std::string site(DemoDiningService::site);
// Sent as A888 in every form.
const std::string device = "kiosk-lobby-2";

// One line of a placement, as the kiosk sends it.
struct Line {
    // The fields are kept as the texts sent, so malformed numbers can be posted. The total must
    // equal quantity times amount: 3 x 13.99 = 41.97 is taken, while 41.96 is refused.
    std::string description;
    std::string quantity;
    std::string amount;
    std::string total;
};

class DiningOrderPagesTest : public ::testing::Test {
protected:
    // Each test starts on the seeded evening.
    void SetUp() override {
        const auto error = m_simulator.start();
        ASSERT_FALSE(error) << *error;
    }

    std::string post(const Endpoint& page, const Fields& fields) const {
        // A status outside success counts as a failed post and reads as an empty body.
        const auto answer = m_simulator.connection().post(page, fields);
        EXPECT_TRUE(answer.ok()) << page.path;
        return answer.ok() ? answer.value() : std::string();
    }
    // A post the page refuses: its status (the body is "0").
    int refusal(const Endpoint& page, const Fields& fields) const {
        // postRaw keeps the status, which connection().post would turn into a failure.
        const auto answer = m_simulator.postRaw(page, fields);
        EXPECT_EQ(answer.body, "0") << page.path;
        return answer.status;
    }
    // The first record of a step's one-element array; empty when the step answered anything else.
    Dictionary firstRecord(const Endpoint& page, const Fields& fields) const {
        // Any answer that is not an array whose first element is a dictionary gives an empty
        // Dictionary, so reading a key from it through textIn gives "".
        const auto answer = JSONValue(post(page, fields));
        return answer && answer->asArray() && !answer->toArray().empty() &&
                       answer->toArray()[0].asDictionary()
                   ? answer->toArray()[0].toDictionary()
                   : Dictionary();
    }
    Array list(const Endpoint& page, const std::string& listSite = site,
               std::optional<std::string> updateTime = std::nullopt) const {
        // Without an updateTime field the whole list comes back; with one, only what changed at or
        // after it.
        Fields fields{FormField::text("A888", device), FormField::text("dirLocation", listSite)};
        if (updateTime) {
            fields.push_back(FormField::text("updateTime", *updateTime));
        }
        const auto answer = JSONValue(post(page, fields));
        if (!answer || !answer->asArray()) {
            ADD_FAILURE() << page.path << " answered no array";
            return {};
        }
        return answer->toArray();
    }
    Array orders(std::optional<std::string> updateTime = std::nullopt) const {
        return list(Endpoints::diningOrderList, site, std::move(updateTime));
    }
    Array items(std::optional<std::string> updateTime = std::nullopt) const {
        return list(Endpoints::diningDetailList, site, std::move(updateTime));
    }
    Dictionary orderWithId(const std::string& orderId) const {
        for (const Value& order : orders()) {
            // Compared as text, so IDs must match exactly as the list gives them.
            if (order["orderID"].toString() == orderId) {
                return order.toDictionary();
            }
        }
        ADD_FAILURE() << "no order " << orderId;
        return {};
    }
    std::vector<Dictionary> itemsOf(const std::string& orderId) const {
        std::vector<Dictionary> found;
        // Filters the full item list by order; the items keep the list's order.
        for (const Value& item : items()) {
            if (item["orderID"].toString() == orderId) {
                found.push_back(item.toDictionary());
            }
        }
        return found;
    }

    std::string restaurantStep(const std::string& menuType, const std::string& stepSite = site) const {
        // Gives "" when the step is refused, so a following step posts an empty restaurant ID.
        return textIn(firstRecord(Endpoints::diningRestaurantInput,
                                  {FormField::text("A888", device), FormField::text("strType", menuType),
                                   FormField::text("dirLocation", stepSite)})["restaurantID"]);
    }
    std::string orderStep(const std::string& restaurantId, const std::string& room) const {
        return textIn(
            firstRecord(Endpoints::diningOrderInput,
                        {FormField::text("A888", device), FormField::text("restaurantID", restaurantId),
                         FormField::text("destination", room)})["orderID"]);
    }
    std::string itemStep(const std::string& restaurantId, const std::string& orderId,
                         const Line& line) const {
        // Answers "1" when the line is taken. The fields go in the kiosk's order, with the
        // restaurant ID under retaurantID.
        return post(Endpoints::diningItemInput,
                    {FormField::text("A888", device), FormField::text("retaurantID", restaurantId),
                     FormField::text("orderID", orderId), FormField::text("description", line.description),
                     FormField::text("qty", line.quantity), FormField::text("amount", line.amount),
                     FormField::text("amountTotal", line.total)});
    }
    // A whole placement; the order's number.
    std::string place(const std::string& menuType, const std::string& room,
                      const std::vector<Line>& lines) const {
        // With no lines, only the restaurant and order steps run, which leaves an order with no
        // items.
        const std::string restaurantId = restaurantStep(menuType);
        const std::string orderId = orderStep(restaurantId, room);
        for (const Line& line : lines) {
            EXPECT_EQ(itemStep(restaurantId, orderId, line), "1") << line.description;
        }
        return orderId;
    }
    std::string change(const Endpoint& page, const Fields& idAndStatus,
                       const std::string& changeSite = site) const {
        // The device and site lead, followed by the page's own ID and status fields.
        Fields fields{FormField::text("A888", device), FormField::text("dirLocation", changeSite)};
        fields.insert(fields.end(), idAndStatus.begin(), idAndStatus.end());
        return post(page, fields);
    }

    test::RunningSimulator m_simulator;
};

// The totals are 140.00 + 28.50 + 41.97 = 210.47, the order total checked after placement.
const std::vector<Line> barLines{
    {"Barolo 2012 - Bottle", "1", "140.00", "140.00"},
    {"House Rosé - Glass", "3", "9.50", "28.50"},
    {"Chef's Tasting Plate", "3", "13.99", "41.97"},
};

std::int64_t number(const Value& text) {
    // -1 for a non-string value or text that PageRequest::wholeNumber does not take.
    return text.isString() ? PageRequest::wholeNumber(text.toString()).value_or(-1) : -1;
}

std::int64_t cents(const Value& text) {
    // -1 for a non-string value or text that Cents::parse refuses, so a bad price never matches a
    // menu price.
    return text.isString() ? Cents::parse(text.toString()).value_or(-1) : -1;
}

// The position of each name matches the food menu's top-level arrays 0 to 2, which menuPrices
// reads by index.
const char* const menuTypes[] = {"arrayAllFoods", "arrayBarFoods", "arrayMiniBarFoods"};

// The demo food menu's prices by menu type and title.
std::map<std::string, std::map<std::string, std::int64_t>> menuPrices() {
    std::map<std::string, std::map<std::string, std::int64_t>> prices;
    const Value menu = DemoFoodMenu::foodMenu();
    // Only the first three top-level entries are read; each holds categories whose SubFood items
    // are keyed by Title.
    for (std::size_t index = 0; index < 3; ++index) {
        for (const Value& category : menu.toArray()[index].toArray()) {
            for (const Value& item : category["SubFood"].toArray()) {
                prices[menuTypes[index]][item["Title"].toString()] = cents(item["Price"]);
            }
        }
    }
    return prices;
}

// The title of the dish a bar line names.
std::string dishOf(std::string description) {
    // "House Rosé - Glass" gives "House Rosé", while "Chef's Tasting Plate" comes back unchanged.
    for (const std::string serving : {" - Glass", " - Bottle"}) {
        if (description.ends_with(serving)) {
            return description.substr(0, description.size() - serving.size());
        }
    }
    return description;
}

// Every key the dining board reads, as text (a status no one changed has no `status_by`).
void expectBoardKeys(const Value& record, std::initializer_list<const char*> keys) {
    SCOPED_TRACE(JSONFragment(record).value_or("?"));
    for (const char* key : keys) {
        EXPECT_TRUE(record[key].isString()) << key;
    }
    // status_comments only has to be present, whatever its kind.
    EXPECT_TRUE(record["status_by"].isString() || record["status_by"].isNull());
    EXPECT_TRUE(record.asDictionary()->contains("status_comments"));
}

void expectOrderKeys(const Value& order) {
    expectBoardKeys(order,
                    {"orderID", "timestamp", "destination", "updateTime", "status", "strType", "orderTotal"});
}

void expectItemKeys(const Value& item) {
    expectBoardKeys(item, {"itemID", "orderID", "restaurantID", "description", "amount", "qty", "amountTotal",
                           "updateTime", "status", "Datetime"});
}

} // namespace

TEST_F(DiningOrderPagesTest, SeededEveningHasEveryStatusAndMenuAtTheMenusPricesToTheCent) {
    const Array seededOrders = orders();
    const Array seededItems = items();
    // At least ten seeded orders, enough for every status and menu type to appear.
    ASSERT_GE(seededOrders.size(), 10u);
    const auto prices = menuPrices();
    const std::int64_t now = UnixTime::now();
    std::set<std::string> statuses, types, orderTimes, itemTimes;
    std::map<std::string, std::set<std::string>> itemStatusesByOrderStatus;
    for (std::size_t index = 0; index < seededOrders.size(); ++index) {
        const Value& order = seededOrders[index];
        expectOrderKeys(order);
        SCOPED_TRACE(order["orderID"].toString());
        if (index > 0) {
            // Timestamps must strictly decrease down the list, which also rules out two seeded
            // orders sharing a second.
            EXPECT_LT(number(order["timestamp"]), number(seededOrders[index - 1]["timestamp"]))
                << "newest first";
        }
        // Every order was made within the last 8 hours (28800 seconds).
        EXPECT_GT(number(order["timestamp"]), now - 8 * 3600);
        EXPECT_LE(number(order["timestamp"]), number(order["updateTime"]));
        // status_by is null exactly when the status is still "0".
        EXPECT_EQ(order["status"].toString() == "0", order["status_by"].isNull())
            << "only changes name someone";
        statuses.insert(order["status"].toString());
        types.insert(order["strType"].toString());
        orderTimes.insert(order["timestamp"].toString());
        std::int64_t total = 0;
        for (const Value& item : seededItems) {
            if (item["orderID"].toString() != order["orderID"].toString()) {
                continue;
            }
            expectItemKeys(item);
            // The price is looked up under the order's menu type and the line's dish, so a dish
            // priced only on another menu fails.
            const auto price =
                prices.at(order["strType"].toString()).find(dishOf(item["description"].toString()));
            ASSERT_NE(price, prices.at(order["strType"].toString()).end()) << item["description"].toString();
            EXPECT_EQ(cents(item["amount"]), price->second);
            // The line total is the menu price times the quantity, compared in parsed amounts, not
            // as text.
            EXPECT_EQ(cents(item["amountTotal"]), price->second * number(item["qty"]));
            total += cents(item["amountTotal"]);
            itemStatusesByOrderStatus[order["status"].toString()].insert(item["status"].toString());
            itemTimes.insert(item["Datetime"].toString());
        }
        // The order total is the sum of its lines' totals.
        EXPECT_EQ(cents(order["orderTotal"]), total);
    }
    EXPECT_EQ(statuses, (std::set<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(types, (std::set<std::string>(std::begin(menuTypes), std::end(menuTypes))));
    // The board tells orders and items apart by these times, so no two may share one.
    EXPECT_EQ(orderTimes.size(), seededOrders.size()) << "creation times are the board's identities";
    EXPECT_EQ(itemTimes.size(), seededItems.size());
    // New orders have every item at "4", partly done orders mix "2" and "4", and completed orders
    // hold at least one "2".
    EXPECT_EQ(itemStatusesByOrderStatus["0"], std::set<std::string>{"4"}) << "new orders have nothing done";
    EXPECT_EQ(itemStatusesByOrderStatus["3"], (std::set<std::string>{"2", "4"})) << "partly done orders";
    EXPECT_TRUE(itemStatusesByOrderStatus["2"].contains("2"));
}

TEST_F(DiningOrderPagesTest, PlacementsThreeStepsShowTheOrderAndItsItemsInBothLists) {
    const Dictionary restaurant =
        firstRecord(Endpoints::diningRestaurantInput,
                    {FormField::text("A888", device), FormField::text("strType", "arrayBarFoods"),
                     FormField::text("dirLocation", site)});
    const std::string restaurantId = restaurant["restaurantID"].toString();
    ASSERT_FALSE(restaurantId.empty());
    // Each menu type has its own restaurant.
    EXPECT_NE(restaurantId, restaurantStep("arrayAllFoods")) << "one restaurant per menu";
    const Dictionary placed =
        firstRecord(Endpoints::diningOrderInput,
                    {FormField::text("A888", device), FormField::text("restaurantID", restaurantId),
                     FormField::text("destination", "14")});
    const std::string orderId = placed["orderID"].toString();
    // The order number must parse as a positive whole number.
    ASSERT_GT(number(placed["orderID"]), 0);
    for (const Line& line : barLines) {
        EXPECT_EQ(itemStep(restaurantId, orderId, line), "1") << line.description;
    }

    const Dictionary order = orderWithId(orderId);
    expectOrderKeys(order);
    EXPECT_EQ(order["destination"].toString(), "14");
    EXPECT_EQ(order["strType"].toString(), "arrayBarFoods");
    EXPECT_EQ(order["status"].toString(), "0");
    // The sum of the three bar lines.
    EXPECT_EQ(order["orderTotal"].toString(), "210.47");
    // The order step's answer carries the same creation time that the list shows.
    EXPECT_EQ(order["timestamp"], placed["timestamp"]);
    EXPECT_EQ(orders()[0]["orderID"].toString(), orderId) << "the newest order comes first";

    const std::vector<Dictionary> placedItems = itemsOf(orderId);
    ASSERT_EQ(placedItems.size(), barLines.size());
    std::set<std::string> identities;
    for (const Line& line : barLines) {
        const auto item =
            std::find_if(placedItems.begin(), placedItems.end(), [&](const Dictionary& candidate) {
                return candidate["description"].toString() == line.description;
            });
        ASSERT_NE(item, placedItems.end()) << line.description;
        expectItemKeys(*item);
        EXPECT_EQ((*item)["restaurantID"].toString(), restaurantId);
        EXPECT_EQ((*item)["qty"].toString(), line.quantity);
        EXPECT_EQ((*item)["amount"].toString(), line.amount);
        EXPECT_EQ((*item)["amountTotal"].toString(), line.total);
        EXPECT_EQ((*item)["status"].toString(), "4") << "nothing is done yet";
        identities.insert((*item)["Datetime"].toString());
    }
    // Three items posted in one second must still get three distinct Datetime values.
    EXPECT_EQ(identities.size(), barLines.size()) << "items placed in one second keep distinct identities";
}

TEST_F(DiningOrderPagesTest, StepsTheServerCannotTakeAnswerZeroAndChangeNothing) {
    const std::string restaurantId = restaurantStep("arrayAllFoods");
    const std::string otherRestaurant = restaurantStep("arrayMiniBarFoods");
    const std::string orderId = orderStep(restaurantId, "1204");
    // Both lists are kept as JSON text so that every refusal can be checked at once at the end.
    const std::string ordersBefore = JSONRepresentation(orders()).value_or("");
    const std::string itemsBefore = JSONRepresentation(items()).value_or("");
    const struct {
        const char* name;
        const Endpoint* page;
        Fields fields;
        int status;
    } cases[] = {
        {"restaurant of an unknown site",
         &Endpoints::diningRestaurantInput,
         {FormField::text("A888", device), FormField::text("strType", "arrayAllFoods"),
          FormField::text("dirLocation", "elsewhere")},
         404},
        {"restaurant of an unknown menu type",
         &Endpoints::diningRestaurantInput,
         {FormField::text("A888", device), FormField::text("strType", "arraySpaFoods"),
          FormField::text("dirLocation", site)},
         404},
        {"restaurant without a menu type",
         &Endpoints::diningRestaurantInput,
         {FormField::text("A888", device), FormField::text("dirLocation", site)},
         404},
        {"order of an unknown restaurant",
         &Endpoints::diningOrderInput,
         {FormField::text("A888", device), FormField::text("restaurantID", "9999"),
          FormField::text("destination", "1204")},
         404},
        {"order without a room",
         &Endpoints::diningOrderInput,
         {FormField::text("A888", device), FormField::text("restaurantID", restaurantId),
          FormField::text("destination", "")},
         400},
        {"order with a room text too long",
         &Endpoints::diningOrderInput,
         {FormField::text("A888", device), FormField::text("restaurantID", restaurantId),
          FormField::text("destination", std::string(300, '1'))},
         400},
    };
    // Unknown sites, menu types, restaurants and orders give 404; missing or oversized input gives
    // 400.
    for (const auto& c : cases) {
        EXPECT_EQ(refusal(*c.page, c.fields), c.status) << c.name;
    }
    const struct {
        const char* name;
        std::string restaurant;
        std::string order;
        Line line;
        int status;
    } items[] = {
        {"another restaurant's order", otherRestaurant, orderId, {"Lemon Tart", "1", "8.00", "8.00"}, 404},
        {"an unknown order", restaurantId, "99999", {"Lemon Tart", "1", "8.00", "8.00"}, 404},
        {"a total a cent off", restaurantId, orderId, {"Lemon Tart", "3", "13.99", "41.96"}, 400},
        {"no quantity", restaurantId, orderId, {"Lemon Tart", "0", "8.00", "0.00"}, 400},
        {"a price of three decimals", restaurantId, orderId, {"Lemon Tart", "1", "8.001", "8.00"}, 400},
        {"a price that is no number", restaurantId, orderId, {"Lemon Tart", "1", "eight", "8.00"}, 400},
        {"a negative price", restaurantId, orderId, {"Lemon Tart", "1", "-8.00", "-8.00"}, 400},
        {"no description", restaurantId, orderId, {"", "1", "8.00", "8.00"}, 400},
    };
    for (const auto& item : items) {
        EXPECT_EQ(
            refusal(Endpoints::diningItemInput,
                    {FormField::text("A888", device), FormField::text("retaurantID", item.restaurant),
                     FormField::text("orderID", item.order),
                     FormField::text("description", item.line.description),
                     FormField::text("qty", item.line.quantity), FormField::text("amount", item.line.amount),
                     FormField::text("amountTotal", item.line.total)}),
            item.status)
            << item.name;
    }
    EXPECT_EQ(JSONRepresentation(orders()).value_or(""), ordersBefore);
    // this-> is needed because the local array named items hides the member function.
    EXPECT_EQ(JSONRepresentation(this->items()).value_or(""), itemsBefore);
}

TEST_F(DiningOrderPagesTest, IncrementalListsHoldWhatChangedAtOrAfterTheirUpdateTime) {
    const Array everything = orders();
    // The new order is the only one changed since the seeding, which the list filters below depend
    // on.
    const std::string orderId = place("arrayMiniBarFoods", "722", {{"Cola", "2", "3.50", "7.00"}});
    const Dictionary placed = orderWithId(orderId);
    const std::string since = placed["updateTime"].toString();
    for (const Value& order : everything) {
        ASSERT_LT(number(order["updateTime"]), number(placed["updateTime"])) << "the seeded orders are older";
    }

    // The filter keeps records changed at or after the time, so the order whose updateTime equals
    // since is listed.
    const Array changedOrders = orders(since);
    ASSERT_EQ(changedOrders.size(), 1u);
    EXPECT_EQ(changedOrders[0]["orderID"].toString(), orderId);
    const Array changedItems = items(since);
    ASSERT_EQ(changedItems.size(), 1u);
    EXPECT_EQ(changedItems[0]["description"].toString(), "Cola");
    EXPECT_EQ(orders("0").size(), everything.size() + 1);
    // One second past the new order's time, nothing is left.
    EXPECT_TRUE(orders(std::to_string(number(placed["updateTime"]) + 1)).empty());

    // An older order that changes is listed again.
    const std::string older = everything[0]["orderID"].toString();
    // Changing a seeded order raises its updateTime, so it shows up again from since.
    EXPECT_EQ(change(Endpoints::diningUpdateOrders,
                     {FormField::text("orderID", older), FormField::text("status", "3")}),
              "1");
    std::set<std::string> listed;
    for (const Value& order : orders(since)) {
        listed.insert(order["orderID"].toString());
    }
    EXPECT_EQ(listed, (std::set<std::string>{orderId, older}));

    // Each malformed time is refused with 400 and an empty array on both lists.
    for (const char* malformed : {"abc", "-1", "1e9", ""}) {
        for (const Endpoint* page : {&Endpoints::diningOrderList, &Endpoints::diningDetailList}) {
            const auto answer = m_simulator.postRaw(*page, {FormField::text("A888", device),
                                                            FormField::text("dirLocation", site),
                                                            FormField::text("updateTime", malformed)});
            EXPECT_EQ(answer.status, 400) << malformed;
            EXPECT_EQ(answer.body, "[]") << malformed;
        }
    }
    // Another site gives an empty list rather than a refusal.
    EXPECT_TRUE(list(Endpoints::diningOrderList, "elsewhere").empty()) << "another site has no orders";
    EXPECT_TRUE(list(Endpoints::diningDetailList, "elsewhere").empty());
}

TEST_F(DiningOrderPagesTest, DetailChangesShowInBothLists) {
    const std::string orderId =
        place("arrayAllFoods", "1312",
              {{"Caesar Salad", "2", "10.00", "20.00"}, {"Lobster Bisque", "1", "12.50", "12.50"}});
    // Reads the list again on each call, so it always shows the current status.
    const auto status = [&] { return orderWithId(orderId)["status"].toString(); };
    const auto orderField = FormField::text("orderID", orderId);

    // Opened and closed without a change: new again.
    EXPECT_EQ(change(Endpoints::diningInProgress, {orderField}), "1");
    EXPECT_EQ(status(), "1");
    // Opening an order records the device that opened it in status_by.
    EXPECT_EQ(orderWithId(orderId)["status_by"].toString(), device);
    EXPECT_EQ(change(Endpoints::diningCancelEdit, {orderField}), "1");
    // Closing without a change puts the order back to "0".
    EXPECT_EQ(status(), "0");

    // Opened, updated with one item done, closed: processing.
    EXPECT_EQ(change(Endpoints::diningInProgress, {orderField}), "1");
    // Status "3" marks the order as partly done before its items change.
    EXPECT_EQ(change(Endpoints::diningUpdateOrders, {orderField, FormField::text("status", "3")}), "1");
    const std::vector<Dictionary> placed = itemsOf(orderId);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(change(Endpoints::diningUpdateItems, {FormField::text("itemID", placed[0]["itemID"].toString()),
                                                    FormField::text("status", "2")}),
              "1");
    EXPECT_EQ(change(Endpoints::diningUpdateItems, {FormField::text("itemID", placed[1]["itemID"].toString()),
                                                    FormField::text("status", "4")}),
              "1");
    // Closing after a change keeps that change, so the order stays at "3".
    EXPECT_EQ(change(Endpoints::diningCancelEdit, {orderField}), "1");
    EXPECT_EQ(status(), "3");
    std::map<std::string, std::string> itemStatuses;
    for (const Dictionary& item : itemsOf(orderId)) {
        itemStatuses[item["itemID"].toString()] = item["status"].toString();
        // The expected Datetime is picked by matching itemID, because the list need not keep
        // placement order.
        EXPECT_EQ(item["Datetime"], placed[item["itemID"] == placed[0]["itemID"] ? 0 : 1]["Datetime"])
            << "an item keeps its identity";
    }
    EXPECT_EQ(itemStatuses[placed[0]["itemID"].toString()], "2");
    EXPECT_EQ(itemStatuses[placed[1]["itemID"].toString()], "4");

    // Completed without a status field; opening it again leaves it completed.
    EXPECT_EQ(change(Endpoints::diningUpdateOrders, {orderField}), "1");
    EXPECT_EQ(status(), "2");
    EXPECT_EQ(change(Endpoints::diningInProgress, {orderField}), "1");
    EXPECT_EQ(change(Endpoints::diningCancelEdit, {orderField}), "1");
    // Opening and closing a completed order leaves it completed.
    EXPECT_EQ(status(), "2");
    // 2 x 10.00 + 12.50 = 32.50.
    EXPECT_EQ(orderWithId(orderId)["orderTotal"].toString(), "32.50");
}

TEST_F(DiningOrderPagesTest, ChangesToUnknownOrdersOrWithUnknownStatusesAnswerZeroAndChangeNothing) {
    const std::string orderId = place("arrayAllFoods", "509", {{"Cappuccino", "1", "5.00", "5.00"}});
    const std::string itemId = itemsOf(orderId).at(0)["itemID"].toString();
    const std::string ordersBefore = JSONRepresentation(orders()).value_or("");
    const std::string itemsBefore = JSONRepresentation(items()).value_or("");
    const struct {
        const char* name;
        const Endpoint* page;
        Fields fields;
        std::string site;
        int status;
    } cases[] = {
        {"open at another site",
         &Endpoints::diningInProgress,
         {FormField::text("orderID", orderId)},
         "elsewhere",
         404},
        {"close at another site",
         &Endpoints::diningCancelEdit,
         {FormField::text("orderID", orderId)},
         "elsewhere",
         404},
        {"complete at another site",
         &Endpoints::diningUpdateOrders,
         {FormField::text("orderID", orderId)},
         "elsewhere",
         404},
        {"item at another site",
         &Endpoints::diningUpdateItems,
         {FormField::text("itemID", itemId), FormField::text("status", "2")},
         "elsewhere",
         404},
        {"open an unknown order",
         &Endpoints::diningInProgress,
         {FormField::text("orderID", "99999")},
         site,
         404},
        {"complete an unknown order",
         &Endpoints::diningUpdateOrders,
         {FormField::text("orderID", "99999")},
         site,
         404},
        {"an order status no board knows",
         &Endpoints::diningUpdateOrders,
         {FormField::text("orderID", orderId), FormField::text("status", "7")},
         site,
         400},
        {"an empty order status",
         &Endpoints::diningUpdateOrders,
         {FormField::text("orderID", orderId), FormField::text("status", "")},
         site,
         400},
        {"an item status no board knows",
         &Endpoints::diningUpdateItems,
         {FormField::text("itemID", itemId), FormField::text("status", "3")},
         site,
         400},
        {"an unknown item",
         &Endpoints::diningUpdateItems,
         {FormField::text("itemID", "99999"), FormField::text("status", "2")},
         site,
         404},
        {"an item without a status",
         &Endpoints::diningUpdateItems,
         {FormField::text("itemID", itemId)},
         site,
         400},
    };
    for (const auto& c : cases) {
        // The case's site goes in place of the default, so other-site cases send "elsewhere".
        Fields fields{FormField::text("A888", device), FormField::text("dirLocation", c.site)};
        fields.insert(fields.end(), c.fields.begin(), c.fields.end());
        EXPECT_EQ(refusal(*c.page, fields), c.status) << c.name;
    }
    // No refused change altered either list.
    EXPECT_EQ(JSONRepresentation(orders()).value_or(""), ordersBefore);
    EXPECT_EQ(JSONRepresentation(items()).value_or(""), itemsBefore);
}

TEST_F(DiningOrderPagesTest, OrdersOutliveARestartAndTheEveningIsSeededOnce) {
    const std::string orderId = place("arrayBarFoods", "5", barLines);
    const std::size_t count = orders().size();
    // The restart must keep the placed order and must not seed the evening a second time, so the
    // count stays the same.
    m_simulator.stop();
    const auto error = m_simulator.start();
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(orders().size(), count);
    EXPECT_EQ(itemsOf(orderId).size(), barLines.size());
    // An order with no lines; only its number matters here.
    const std::string next = place("arrayBarFoods", "6", {});
    // Numbers go on from the last one before the restart, one higher.
    EXPECT_EQ(number(Value(next)), number(Value(orderId)) + 1) << "order numbers go on";
}

TEST_F(DiningOrderPagesTest, TwoOrdersOfOneSecondKeepThatSecondAndTellApartByTheirNumbers) {
    const std::string restaurantId = restaurantStep("arrayAllFoods");
    // Two steps in a row almost always share a second; try again in the rare case they straddle one.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const Dictionary first =
            firstRecord(Endpoints::diningOrderInput,
                        {FormField::text("A888", device), FormField::text("restaurantID", restaurantId),
                         FormField::text("destination", "1204")});
        const Dictionary second =
            firstRecord(Endpoints::diningOrderInput,
                        {FormField::text("A888", device), FormField::text("restaurantID", restaurantId),
                         FormField::text("destination", "1205")});
        // A pair that straddles two seconds proves nothing, so it is skipped and another pair is
        // made.
        if (textIn(first["timestamp"]) != textIn(second["timestamp"])) {
            continue;
        }
        EXPECT_NE(textIn(first["orderID"]), textIn(second["orderID"]));
        EXPECT_EQ(textIn(orderWithId(textIn(first["orderID"]))["timestamp"]), textIn(first["timestamp"]));
        // Both orders keep the shared second as their timestamp, and only their numbers tell them
        // apart.
        EXPECT_EQ(textIn(orderWithId(textIn(second["orderID"]))["timestamp"]), textIn(first["timestamp"]))
            << "the second order keeps the second it was made in";
        return;
    }
    FAIL() << "no two orders were made in one second";
}
