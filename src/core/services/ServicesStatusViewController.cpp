/*
 * Wires up the services board. descriptor sets the polling rules; fetch asks the bridge for every
 * order and hands the list, or nothing, to the PollingBoard. Tapped rows open a
 * ServicesDetailViewController filled by fillDetail.
 */
#include "services/ServicesStatusViewController.h"

#include "runtime/Scheduler.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "services/ServiceOrderRows.h"

namespace hallwise {

BoardDescriptor ServicesStatusViewController::descriptor() {
    using namespace std::chrono_literals;
    // No age limit, cap or incremental request is set, so each poll asks for the whole list; the
    // list is kept under storedKey for the next opening.
    return BoardDescriptor{
        .name = "services board",
        .interval = 10s,
        .identityKey = "ID",
        .update = BoardDescriptor::Update::Replace,
        .ageLimit = std::nullopt,
        .cap = std::nullopt,
        .incremental = std::nullopt,
        .storedKey = storedKey,
        .searchFields = {{"Reservation", "Name"}, {"Location", "ID"}},
        .whileDetailOpen = BoardDescriptor::WhileDetailOpen::KeepPolling,
        .refreshAfterDetail = 5s,
    };
}

std::optional<Array> ServicesStatusViewController::ordersOf(Dictionary answer) {
    Value* orders = answer.find("ReponderData");
    // A failed code, a missing ReponderData or data that is not an array all give nothing; the
    // answer is taken by value, so the array is moved out rather than copied.
    if (answer["ReponderCode"] != Value(HotsosWebService::codeAnswered) || !orders || !orders->isArray())
        return std::nullopt;
    return std::move(orders->toArray());
}

ServicesStatusViewController::ServicesStatusViewController(ScreenContext& context, QObject* parent)
    : BoardScreen({.screenName = FeatureScreen::Names::serviceStatus,
                   .detailFile = QStringLiteral("services/ServicesDetailView"),
                   .populateDelay = populateDelay,
                   .backStopsPolling = true},
                  context, parent)
    , m_webService(context.connection, context.dispatcher)
    , m_board(descriptor(), context.settings, context.scheduler, context.dispatcher,
              ServiceOrderRows::presenter(),
              [this](const QString&, PollingBoard::Deliver deliver) { fetch(std::move(deliver)); }) {}

ServicesStatusViewController::~ServicesStatusViewController() = default;

void ServicesStatusViewController::setTypeRequest(const QString& type) {
    if (type == m_typeRequest)
        return;
    m_typeRequest = type;
    emit typeRequestChanged();
}

QObject* ServicesStatusViewController::makeDetail() {
    return adoptDetail(new ServicesDetailViewController(m_context, this));
}

// setAndRequestDetail must come first, since it stores the record that reload then shows. The mark
// follows inProgressDelay (500 ms) later, wrapped in m_lifetime's guard.
void ServicesStatusViewController::fillDetail(const Value& record) {
    detail()->setAndRequestDetail(record);
    detail()->reload();
    m_context.scheduler.after(inProgressDelay, m_lifetime.guard([this] { detail()->mark(); }));
}

void ServicesStatusViewController::fetch(PollingBoard::Deliver deliver) const {
    // The order id -1 asks for all orders, where the detail asks for one order by its ID.
    m_webService.getServiceOrderStatus(
        -1, [deliver = std::move(deliver)](Dictionary answer) { deliver(ordersOf(std::move(answer))); });
}

} // namespace hallwise
