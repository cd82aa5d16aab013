#pragma once

#include "boards/BoardFreshness.h"
#include "boards/RecordListModel.h"
#include "dining/DiningBoardList.h"
#include "dining/DiningDetailViewController.h"
#include "dining/DiningItemTally.h"
#include "runtime/Lifetime.h"
#include "screens/ScreenRequests.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

namespace hallwise {

struct ScreenContext;

/// The staff board of dining orders (in-room dining, bar, mini bar): the orders newest first with their
/// destination, total, status icon and item progress, and beside them the items of every order listed.
/// Both lists are stored so that they show at once on the next opening, and polled every 5 seconds for
/// what changed (the items right after the orders); orders older than `DelayedDisplay` hours go. A tapped
/// order opens its detail; polling stops until it closes.
class DiningStatusViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(hallwise::RecordListModel* model READ model CONSTANT)
    /// When the list was last confirmed, and whether its polls have been failing.
    Q_PROPERTY(hallwise::BoardFreshness* freshness READ freshness CONSTANT)
    /// Made when the first order is opened, then kept.
    Q_PROPERTY(hallwise::DiningDetailViewController* detail READ detail NOTIFY detailChanged)
    /// The detail and the dimmed background behind it are shown (faded in and out in `fadeMs`).
    Q_PROPERTY(bool detailShown READ detailShown NOTIFY detailShownChanged)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)

public:
    static constexpr std::chrono::milliseconds populateDelay{200};
    static constexpr std::chrono::milliseconds detailFade{500};

    explicit DiningStatusViewController(ScreenContext& context, QObject* parent = nullptr);
    ~DiningStatusViewController() override;

    RecordListModel* model() { return &m_orders.board().model(); }
    BoardFreshness* freshness() { return &m_orders.board().freshness(); }
    DiningDetailViewController* detail() const { return m_detail; }
    bool detailShown() const { return m_detailShown; }
    int fadeMs() const { return int(detailFade.count()); }
    PollingBoard& orders() { return m_orders.board(); }
    PollingBoard& items() { return m_items.board(); }

    /// The board has been loaded: it fills itself 0.2 seconds later.
    Q_INVOKABLE void viewDidLoad();
    /// Shows the stored lists at once, then polls.
    Q_INVOKABLE void populateTable();
    /// Polls the orders, then the items, now (a waiting poll is cancelled).
    Q_INVOKABLE void updateEntries();
    /// Opens the detail of the order shown in the row.
    Q_INVOKABLE void showDetailsAt(int row);
    void showDetails(const Value& order);
    Q_INVOKABLE void hideDetails();
    /// Stops every refresh and drops what is still to come; the board stays shown (the manager's Exit).
    Q_INVOKABLE void stopTimer();
    /// Stops polling and closes the board.
    Q_INVOKABLE void backBtnClick();

    /// The items of an order, in the order they were made.
    Array itemsOf(const QString& orderID) const;
    /// The detail's destination caption: "Table #: %@" for the bar, "Room #: %@" for any other menu.
    static QString destinationCaption(const QString& type, const QString& destination);

signals:
    void detailChanged();
    void detailShownChanged();

private:
    void itemsAnswered();
    /// Hands the order and its items to the detail; false when none of its items has arrived yet.
    bool fillDetail(const Value& order);
    void setDetailShown(bool shown);

    ScreenContext& m_context;
    ScreenRequests m_requests;
    DiningItemTally m_tally;
    DiningBoardList m_orders;
    DiningBoardList m_items;
    DiningDetailViewController* m_detail = nullptr;
    bool m_detailShown = false;
    /// The order the open detail shows before any of its items had arrived; null once they have.
    std::optional<Value> m_detailAwaitingItems;
    Lifetime m_lifetime;
};

} // namespace hallwise
