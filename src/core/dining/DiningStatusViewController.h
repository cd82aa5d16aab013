#pragma once

#include "boards/BoardScreen.h"
#include "dining/DiningBoardList.h"
#include "dining/DiningDetailViewController.h"
#include "dining/DiningItemTally.h"

#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace hallwise {

/// The staff board of dining orders (in-room dining, bar, mini bar): the orders newest first with their
/// destination, total, status icon and item progress, and beside them the items of every order listed.
/// Both lists are stored so that they show at once on the next opening, and polled every 5 seconds for
/// what changed (the items right after the orders); orders older than `DelayedDisplay` hours go. A tapped
/// order opens its detail; polling stops until it closes.
class DiningStatusViewController : public BoardScreen {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds populateDelay{200};

    explicit DiningStatusViewController(ScreenContext& context, QObject* parent = nullptr);
    ~DiningStatusViewController() override;

    PollingBoard& board() override { return m_orders.board(); }
    DiningDetailViewController* detail() const { return detailAs<DiningDetailViewController>(); }
    PollingBoard& orders() { return m_orders.board(); }
    PollingBoard& items() { return m_items.board(); }

    /// The items of an order, in the order they were made.
    Array itemsOf(const QString& orderID) const;
    /// The detail's destination caption: "Table #: %@" for the bar, "Room #: %@" for any other menu.
    static QString destinationCaption(const QString& type, const QString& destination);

protected:
    std::vector<PollingBoard*> lists() override { return {&orders(), &items()}; }
    void showStored() override;
    QObject* makeDetail() override;
    void fillDetail(const Value& order) override;

private:
    void itemsAnswered();
    /// Hands the order and its items to the detail; false when none of its items has arrived yet.
    bool showOrder(const Value& order);

    DiningItemTally m_tally;
    DiningBoardList m_orders;
    DiningBoardList m_items;
    /// The order the open detail shows before any of its items had arrived; null once they have.
    std::optional<Value> m_detailAwaitingItems;
};

} // namespace hallwise
