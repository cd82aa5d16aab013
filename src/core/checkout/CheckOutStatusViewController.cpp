/*
 * Wires up the check-out board. The constructor builds the request processing and then the polled
 * list, whose callbacks hand each received batch to the processing. After each poll, the newest
 * new request is answered and the e-mail times are refreshed. A tap turns an answered record into
 * a receipt or room bill viewer made by the injected factory. Hiding it fades the detail out and
 * releases the viewer later, with `m_viewerLifetime` cancelling calls left over from an earlier
 * viewer.
 */
#include "checkout/CheckOutStatusViewController.h"

#include "checkout/CheckOutRows.h"
#include "runtime/Scheduler.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"

#include <random>

namespace hallwise {

namespace {

// Copies of the returned function share one engine; a bound of 6 draws a number from 0 to 5.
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

// `m_processing` is declared, and so built, before `m_list`, whose callbacks call into it.
CheckOutStatusViewController::CheckOutStatusViewController(Environment environment, QObject* parent)
    : BoardScreen({.screenName = FeatureScreen::Names::checkOutStatus,
                   .detailFile = {},
                   .populateDelay = {},
                   .backStopsPolling = false},
                  environment.context, parent)
    , m_makeViewer(std::move(environment.makeViewer))
    , m_processing({environment.context, environment.receiptWriter,
                    environment.random ? std::move(environment.random) : systemRandom()})
    , m_list(CheckOutBoardList::kind(environment.context.identity,
                                     [this](const Array& records) { m_processing.checkReceived(records); }),
             environment.context, requests(), CheckOutRows::presenter(environment.context.scheduler),
             [this] { afterPoll(); }) {}

CheckOutStatusViewController::~CheckOutStatusViewController() = default;

void CheckOutStatusViewController::openRecord(const Value& record) {
    if (const std::optional<ViewerKind> kind = CheckOutRecord::viewerFor(record))
        showViewer(*kind, record);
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
    // The old viewer is released first, and dropPending cancels its pending delayed release so
    // that it cannot release the new viewer.
    releaseViewer();
    m_viewerLifetime.dropPending();
    m_viewer = m_makeViewer(kind, record, m_viewerLifetime.guard([this] { hideViewer(); }));
    if (!m_viewer)
        return;
    m_viewerFile = interfaceFileOf(kind);
    emit detailChanged();
    setDetailShown(true);
}

void CheckOutStatusViewController::hideViewer() {
    setDetailShown(false);
    m_context.scheduler.after(detailFade, m_viewerLifetime.guard([this] { releaseViewer(); }));
}

// The view lets go of the viewer before it is destroyed.
void CheckOutStatusViewController::releaseViewer() {
    if (!m_viewer)
        return;
    std::unique_ptr<QObject> released = std::move(m_viewer);
    m_viewerFile.clear();
    emit detailChanged();
    // The viewer is reparented and deleted later rather than at once, because this may run from
    // inside the viewer's own close call.
    released->setParent(this);
    released.release()->deleteLater();
}

} // namespace hallwise
