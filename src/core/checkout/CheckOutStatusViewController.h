#pragma once

#include "boards/BoardFreshness.h"
#include "boards/RecordListModel.h"
#include "checkout/CheckOutBoardList.h"
#include "checkout/CheckOutProcessing.h"
#include "checkout/CheckOutRecord.h"
#include "runtime/Lifetime.h"
#include "screens/ScreenRequests.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace hallwise {

class ReceiptWriter;
struct ScreenContext;

/// The staff board of check-out and room bill requests: the list polled every 5 seconds in the
/// background (never two polls at once), stored and shown newest first, searched by name and room; the
/// processing of every poll (automatic answers, folio e-mails, failed check-out reports); and the receipt
/// or room bill viewer of a tapped answered request, shown over the whole window. Back closes the board and
/// leaves its polls running, until stopTimer().
class CheckOutStatusViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(hallwise::RecordListModel* model READ model CONSTANT)
    /// When the list was last confirmed, and whether its polls have been failing.
    Q_PROPERTY(hallwise::BoardFreshness* freshness READ freshness CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE filterData NOTIFY searchTextChanged)
    /// The viewer's controller; null when none is open.
    Q_PROPERTY(QObject* viewer READ viewer NOTIFY viewerChanged)
    /// The viewer's interface file ("checkout/CheckoutPDFReceiptView" or "checkout/CheckoutRoomBillView").
    Q_PROPERTY(QString viewerFile READ viewerFile NOTIFY viewerChanged)
    /// The viewer shows (it fades in and out in `fadeMs`).
    Q_PROPERTY(bool viewerShown READ viewerShown NOTIFY viewerShownChanged)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)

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

    static constexpr std::chrono::milliseconds viewerFade{500};

    explicit CheckOutStatusViewController(Environment environment, QObject* parent = nullptr);
    ~CheckOutStatusViewController() override;

    RecordListModel* model() { return &m_list.board().model(); }
    BoardFreshness* freshness() { return &m_list.board().freshness(); }
    PollingBoard& board() { return m_list.board(); }
    CheckOutProcessing& processing() { return m_processing; }
    const QString& searchText() const { return m_list.board().searchText(); }
    QObject* viewer() const { return m_viewer.get(); }
    QString viewerFile() const { return m_viewerFile; }
    bool viewerShown() const { return m_viewerShown; }
    static int fadeMs() { return int(viewerFade.count()); }

    /// Shows the stored list at once, then polls (with nothing stored, the first poll asks for the changes
    /// of the last 260000 seconds); a board whose polls were stopped polls again.
    Q_INVOKABLE void populateTable();
    /// Polls now (a waiting poll is cancelled).
    Q_INVOKABLE void updateEntries();
    /// Stops the polls; answers still to come are dropped.
    Q_INVOKABLE void stopTimer();
    /// Shows the requests whose name or room contains the text (case and diacritics ignored).
    Q_INVOKABLE void filterData(const QString& text);
    /// The search field's clear button.
    Q_INVOKABLE void clearSearch();
    /// A tapped row: an answered request opens its receipt or room bill.
    Q_INVOKABLE void selectRow(int row);
    /// Closes the board; its polls go on.
    Q_INVOKABLE void backBtnClick();

signals:
    void searchTextChanged();
    void viewerChanged();
    void viewerShownChanged();

private:
    void afterPoll();
    void showViewer(ViewerKind kind, const Value& record);
    void hideViewer();
    void releaseViewer();
    void setViewerShown(bool shown);

    ScreenContext& m_context;
    ViewerFactory m_makeViewer;
    ScreenRequests m_requests;
    CheckOutProcessing m_processing;
    CheckOutBoardList m_list;
    std::unique_ptr<QObject> m_viewer;
    QString m_viewerFile;
    bool m_viewerShown = false;
    int m_viewerGeneration = 0;
    Lifetime m_lifetime;
};

} // namespace hallwise
