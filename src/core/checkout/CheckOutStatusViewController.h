#pragma once

#include "boards/BoardScreen.h"
#include "checkout/CheckOutBoardList.h"
#include "checkout/CheckOutProcessing.h"
#include "checkout/CheckOutRecord.h"
#include "runtime/Lifetime.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace hallwise {

class ReceiptWriter;
struct ScreenContext;

/// The staff board of check-out and room bill requests: the list polled every 5 seconds in the
/// background (never two polls at once), stored and shown newest first, searched by name and room; the
/// processing of every poll (automatic answers, folio e-mails, failed check-out reports); and the receipt
/// or room bill viewer of a tapped answered request (its detail), shown over the whole window. Back closes
/// the board and leaves its polls running, until stopTimer().
class CheckOutStatusViewController : public BoardScreen {
    Q_OBJECT

public:
    using ViewerKind = CheckOutRecord::Viewer;
    /// Makes the viewer of a record; `closed` is to be called when the viewer is done.
    using ViewerFactory = std::function<std::unique_ptr<QObject>(ViewerKind kind, const Value& record,
                                                                 std::function<void()> closed)>;

    struct Environment {
        ScreenContext& context;
        /// Empty: a tapped request opens nothing.
        ViewerFactory makeViewer;
        /// Draws the folios that are e-mailed; none: no folio is e-mailed.
        const ReceiptWriter* receiptWriter = nullptr;
        /// A uniform random number below the bound, for the automatic answers; empty: the system's.
        CheckOutAnswers::Random random = {};
    };

    explicit CheckOutStatusViewController(Environment environment, QObject* parent = nullptr);
    ~CheckOutStatusViewController() override;

    PollingBoard& board() override { return m_list.board(); }
    CheckOutProcessing& processing() { return m_processing; }
    /// The viewer's controller; null when none is open.
    QObject* detailObject() const override { return m_viewer.get(); }
    /// "checkout/CheckoutPDFReceiptView" or "checkout/CheckoutRoomBillView"; empty when none is open.
    QString detailFile() const override { return m_viewerFile; }

protected:
    void showStored() override { m_list.showStored(); }
    /// An answered request opens its receipt or room bill viewer, over the whole window; the polls go on.
    void openRecord(const Value& record) override;
    void closeDetail() override { hideViewer(); }

private:
    void afterPoll();
    void showViewer(ViewerKind kind, const Value& record);
    void hideViewer();
    void releaseViewer();

    ViewerFactory m_makeViewer;
    CheckOutProcessing m_processing;
    CheckOutBoardList m_list;
    std::unique_ptr<QObject> m_viewer;
    QString m_viewerFile;
    /// Guards the calls about the viewer shown: a newer viewer drops those of the one before.
    Lifetime m_viewerLifetime;
};

} // namespace hallwise
