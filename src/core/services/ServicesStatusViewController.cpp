#include "services/ServicesStatusViewController.h"

#include "menu/FeatureScreen.h"
#include "runtime/Scheduler.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"
#include "services/ServiceOrderRows.h"

#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcServicesBoard, "hallwise.services.board")

} // namespace

BoardDescriptor ServicesStatusViewController::descriptor() {
    using namespace std::chrono_literals;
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
    if (answer["ReponderCode"] != Value(HotsosWebService::codeAnswered) || !orders || !orders->isArray())
        return std::nullopt;
    return std::move(orders->toArray());
}

ServicesStatusViewController::ServicesStatusViewController(ScreenContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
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

void ServicesStatusViewController::viewDidLoad() {
    m_context.scheduler.after(populateDelay, m_lifetime.guard([this] { populateTable(); }));
}

void ServicesStatusViewController::populateTable() {
    m_board.showStored();
    updateEntries();
}

void ServicesStatusViewController::updateEntries() {
    m_board.pollNow();
}

void ServicesStatusViewController::filterData(const QString& text) {
    if (text == m_board.searchText())
        return;
    m_board.setSearchText(text);
    emit searchTextChanged();
}

void ServicesStatusViewController::clearSearch() {
    filterData(QString());
}

void ServicesStatusViewController::showDetailsAt(int row) {
    if (const Value* record = m_board.displayedRecord(row))
        showDetails(*record);
}

void ServicesStatusViewController::showDetails(const Value& record) {
    qCDebug(lcServicesBoard) << "stop timer";
    m_board.detailOpened();
    if (!m_detail) {
        m_detail = new ServicesDetailViewController(m_context, this);
        connect(m_detail, &ServicesDetailViewController::closeRequested, this, [this] {
            updateEntries();
            hideDetails();
        });
        emit detailChanged();
    }
    m_detail->setAndRequestDetail(record);
    m_detail->reload();
    m_context.scheduler.after(inProgressDelay, m_lifetime.guard([this] { m_detail->mark(); }));
    setDetailShown(true);
}

void ServicesStatusViewController::hideDetails() {
    setDetailShown(false);
    m_board.detailClosed();
}

void ServicesStatusViewController::stopTimer() {
    m_board.stop();
    m_lifetime.dropPending();
}

void ServicesStatusViewController::backBtnClick() {
    stopTimer();
    if (m_detail)
        m_detail->close();
    m_context.navigator.hideScreen(FeatureScreen::Names::serviceStatus);
}

void ServicesStatusViewController::fetch(PollingBoard::Deliver deliver) const {
    m_webService.getServiceOrderStatus(
        -1, [deliver = std::move(deliver)](Dictionary answer) { deliver(ordersOf(std::move(answer))); });
}

void ServicesStatusViewController::setDetailShown(bool shown) {
    if (shown == m_detailShown)
        return;
    m_detailShown = shown;
    emit detailShownChanged();
}

} // namespace hallwise
