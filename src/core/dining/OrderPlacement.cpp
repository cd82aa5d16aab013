/*
 * Sends an order to the service host as a chain of form posts. The chain asks for the restaurant
 * of the menu type, then an order for the room under that restaurant, then makes one post per
 * line, and it reports how many items were taken. place runs the chain from the scheduler after
 * drawDelay with the busy view shown, hides that view, and only then hands the Outcome to the
 * callback. Each step needs the identifier the step before it returned, so an empty restaurantID
 * or orderID ends the chain early with placed left false.
 */
#include "dining/OrderPlacement.h"

#include "dining/DiningLineReader.h"
#include "dining/MoneyText.h"
#include "foundation/TextConversion.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/SiteDirectory.h"
#include "runtime/Scheduler.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenRequests.h"
#include "settings/ApplicationIdentity.h"
#include "json/JsonConvenience.h"

#include <QLoggingCategory>

#include <optional>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcPlacement, "hallwise.dining.placement")

} // namespace

OrderPlacement::OrderPlacement(ScreenContext& context, ScreenRequests& requests)
    : m_context(context)
    , m_requests(requests) {}

void OrderPlacement::place(Order order, Done done) {
    m_requests.showBusy(QString::fromLatin1(busyText));
    // The order and the callback are moved into the task because the steps run later from the
    // scheduler, not within this call. The ScreenRequests guard ties the task to the screen.
    m_context.scheduler.after(drawDelay,
                              m_requests.guard([this, order = std::move(order), done = std::move(done)] {
                                  const Outcome outcome = run(order);
                                  // hideBusy comes before done, whatever the outcome.
                                  m_requests.hideBusy();
                                  done(outcome);
                              }));
}

std::vector<FormField> OrderPlacement::itemFields(const Value& line) {
    return {
        FormField::text("description", DiningLineReader::description(line).toStdString()),
        FormField::text("qty", std::to_string(DiningLineReader::quantity(line))),
        FormField::text("amount", MoneyText::text(DiningLineReader::priceCents(line)).toStdString()),
        FormField::text("amountTotal", MoneyText::text(DiningLineReader::amountCents(line)).toStdString())};
}

OrderPlacement::Outcome OrderPlacement::run(const Order& order) {
    Outcome outcome;
    outcome.restaurantID = firstRecordField(
        Endpoints::diningRestaurantInput,
        {deviceField(Endpoints::diningRestaurantInput), FormField::text("strType", order.type),
         SiteDirectory::field(m_context.settings, SiteDirectory::WhenAbsent::SettingDefault)},
        "restaurantID");
    if (outcome.restaurantID.empty()) {
        qCWarning(lcPlacement) << "no restaurant for the order; nothing placed";
        return outcome;
    }
    outcome.orderID = firstRecordField(Endpoints::diningOrderInput,
                                       {deviceField(Endpoints::diningOrderInput),
                                        FormField::text("restaurantID", outcome.restaurantID),
                                        FormField::text("destination", order.room)},
                                       "orderID");
    if (outcome.orderID.empty()) {
        qCWarning(lcPlacement) << "no order number given; no item sent";
        return outcome;
    }
    // Every line is sent whatever became of the one before, so that the host holds as much of the order as
    // it took; the order is placed only when it took them all.
    for (const Value& line : order.lines) {
        ++outcome.itemsSent;
        if (itemTaken(outcome.restaurantID, outcome.orderID, line))
            ++outcome.itemsTaken;
    }
    // The itemsSent > 0 test keeps an order with no lines from counting as placed. With two of
    // three items taken, placed stays false.
    outcome.placed = outcome.itemsSent > 0 && outcome.itemsTaken == outcome.itemsSent;
    qCInfo(lcPlacement).noquote() << "order" << QString::fromStdString(outcome.orderID) << "items taken"
                                  << outcome.itemsTaken << "of" << outcome.itemsSent;
    return outcome;
}

std::string OrderPlacement::firstRecordField(const Endpoint& endpoint, std::vector<FormField> fields,
                                             std::string_view key) {
    std::optional<std::string> text;
    m_requests.post({endpoint, std::move(fields)}, [&text](const NetResult<std::string>& answer) {
        if (answer)
            text = answer.value();
    });
    // An answer that failed, came back empty, or is "0" means no record.
    if (!text || text->empty() || *text == "0")
        return {};
    const std::optional<Value> parsed = JSONValue(*text);
    const Array* records = parsed ? parsed->asArray() : nullptr;
    // Only a non-empty JSON array whose first element is an object yields a field; the rest of the
    // array is ignored.
    if (!records || records->empty() || !records->front().isDictionary())
        return {};
    return TextConversion::displayText(records->front(), key).toStdString();
}

bool OrderPlacement::itemTaken(const std::string& restaurantID, const std::string& orderID,
                               const Value& line) {
    std::vector<FormField> fields{deviceField(Endpoints::diningItemInput),
                                  FormField::text("retaurantID", restaurantID),
                                  FormField::text("orderID", orderID)};
    // The item fields are appended after the device, restaurant and order fields.
    for (FormField& field : itemFields(line))
        fields.push_back(std::move(field));
    bool taken = false;
    m_requests.post(
        {Endpoints::diningItemInput, std::move(fields)},
        [&taken](const NetResult<std::string>& answer) { taken = answer && answer.value() == "1"; });
    return taken;
}

FormField OrderPlacement::deviceField(const Endpoint& endpoint) const {
    return IdentityFields::device(endpoint, m_context.identity.getDeviceID());
}

} // namespace hallwise
