#include "checkout/CheckOutStatusViewController.h"

#include "checkout/CheckOutRows.h"
#include "runtime/Scheduler.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"

#include <random>

namespace hallwise {

namespace {

CheckOutAnswers::Random systemRandom() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine](std::uint32_t bound) {
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(*engine);
    };
}

QString interfaceFileOf(CheckOutStatusViewController::ViewerKind kind) {
    return kind == CheckOutStatusViewController::ViewerKind::Receipt
               ? QStringLiteral("checkout/CheckoutPDFReceiptView")
               : QStringLiteral("checkout/CheckoutRoomBillView");
}

} // namespace

CheckOutStatusViewController::CheckOutStatusViewController(Environment environment, QObject* parent)
    : QObject(parent)
    , m_context(environment.context)
    , m_makeViewer(std::move(environment.makeViewer))
    , m_requests(environment.context)
    , m_processing({environment.context, environment.receiptWriter,
                    environment.random ? std::move(environment.random) : systemRandom()})
    , m_list(CheckOutBoardList::kind(environment.context.identity,
                                     [this](const Array& records) { m_processing.checkReceived(records); }),
             environment.context, m_requests, CheckOutRows::presenter(environment.context.scheduler),
             [this] { afterPoll(); }) {}

CheckOutStatusViewController::~CheckOutStatusViewController() = default;

void CheckOutStatusViewController::populateTable() {
    m_list.board().resume();
    m_list.showStored();
    updateEntries();
}

void CheckOutStatusViewController::updateEntries() {
    m_list.board().pollNow();
}

void CheckOutStatusViewController::stopTimer() {
    m_list.board().stop();
}

void CheckOutStatusViewController::filterData(const QString& text) {
    if (text == m_list.board().searchText())
        return;
    m_list.board().setSearchText(text);
    emit searchTextChanged();
}

void CheckOutStatusViewController::clearSearch() {
    filterData(QString());
}

void CheckOutStatusViewController::selectRow(int row) {
    const Value* record = m_list.board().displayedRecord(row);
    if (!record)
        return;
    if (const std::optional<ViewerKind> kind = CheckOutRecord::viewerFor(*record))
        showViewer(*kind, *record);
}

void CheckOutStatusViewController::backBtnClick() {
    m_context.navigator.hideScreen(FeatureScreen::Names::checkOutStatus);
}

// Every poll, answered or not, ends with the automatic answer of the newest new request; the time under the
// e-mail icons is the time of the latest poll.
void CheckOutStatusViewController::afterPoll() {
    m_processing.answerNewest(m_list.board().records());
    m_list.board().model().presentAgain({QByteArrayLiteral("emailTime")});
}

void CheckOutStatusViewController::showViewer(ViewerKind kind, const Value& record) {
    if (!m_makeViewer)
        return;
    releaseViewer();
    const int generation = ++m_viewerGeneration;
    // The record is copied: the next poll may replace it while the viewer shows it.
    m_viewer = m_makeViewer(kind, Value(record), m_lifetime.guard([this, generation] {
        if (generation == m_viewerGeneration)
            hideViewer();
    }));
    if (!m_viewer)
        return;
    m_viewerFile = interfaceFileOf(kind);
    emit viewerChanged();
    setViewerShown(true);
}

void CheckOutStatusViewController::hideViewer() {
    setViewerShown(false);
    const int generation = m_viewerGeneration;
    m_context.scheduler.after(viewerFade, this, [this, generation] {
        if (generation == m_viewerGeneration && !m_viewerShown)
            releaseViewer();
    });
}

// The view lets go of the viewer before it is destroyed.
void CheckOutStatusViewController::releaseViewer() {
    if (!m_viewer)
        return;
    std::unique_ptr<QObject> released = std::move(m_viewer);
    m_viewerFile.clear();
    emit viewerChanged();
    released->setParent(this);
    released.release()->deleteLater();
}

void CheckOutStatusViewController::setViewerShown(bool shown) {
    if (shown == m_viewerShown)
        return;
    m_viewerShown = shown;
    emit viewerShownChanged();
}

} // namespace hallwise
