#pragma once

#include "boards/BoardDescriptor.h"
#include "boards/BoardFreshness.h"
#include "boards/PollingBoard.h"
#include "boards/RecordListModel.h"
#include "runtime/Lifetime.h"
#include "services/HotsosWebService.h"
#include "services/ServicesDetailViewController.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

namespace hallwise {

struct ScreenContext;

/// The staff board of service orders: every order the service-management system holds, highest `ID`
/// first, refreshed through the service-order bridge 10 seconds after each answer, stored so that it shows
/// at once on the next opening, searchable by guest name and room, with the order's detail over it for a
/// tapped row. Polling goes on while the detail is open; closing the detail refreshes once more 5 seconds
/// later.
class ServicesStatusViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(hallwise::RecordListModel* model READ model CONSTANT)
    /// When the list was last confirmed, and whether its polls have been failing.
    Q_PROPERTY(hallwise::BoardFreshness* freshness READ freshness CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE filterData NOTIFY searchTextChanged)
    /// Made when the first row is opened, then kept.
    Q_PROPERTY(hallwise::ServicesDetailViewController* detail READ detail NOTIFY detailChanged)
    /// The detail and the dimmed background behind it are shown (faded in and out in `fadeMs`).
    Q_PROPERTY(bool detailShown READ detailShown NOTIFY detailShownChanged)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)
    /// "HouseKeeping" or "BellDesk", as the opener says; kept only.
    Q_PROPERTY(QString typeRequest READ typeRequest WRITE setTypeRequest NOTIFY typeRequestChanged)

public:
    static constexpr std::chrono::milliseconds populateDelay{200};
    static constexpr std::chrono::milliseconds inProgressDelay{500};
    static constexpr std::chrono::milliseconds detailFade{500};
    /// Settings key of the stored list.
    static constexpr std::string_view storedKey{"ServiceOrderStatus"};

    static BoardDescriptor descriptor();
    /// The orders of a status answer: its data when the bridge answered with a list, else nothing.
    static std::optional<Array> ordersOf(Dictionary answer);

    explicit ServicesStatusViewController(ScreenContext& context, QObject* parent = nullptr);
    ~ServicesStatusViewController() override;

    RecordListModel* model() { return &m_board.model(); }
    BoardFreshness* freshness() { return &m_board.freshness(); }
    const QString& searchText() const { return m_board.searchText(); }
    ServicesDetailViewController* detail() const { return m_detail; }
    bool detailShown() const { return m_detailShown; }
    int fadeMs() const { return int(detailFade.count()); }
    const QString& typeRequest() const { return m_typeRequest; }
    void setTypeRequest(const QString& type);
    PollingBoard& board() { return m_board; }

    /// The board has been loaded: it fills itself 0.2 seconds later.
    Q_INVOKABLE void viewDidLoad();
    /// Shows the stored list at once, then asks for the orders.
    Q_INVOKABLE void populateTable();
    /// Asks the bridge for every order now (a waiting refresh is cancelled).
    Q_INVOKABLE void updateEntries();
    /// Shows the rows whose guest name or room contains the text (case and diacritics ignored).
    Q_INVOKABLE void filterData(const QString& text);
    /// The search field's clear button.
    Q_INVOKABLE void clearSearch();
    /// Opens the detail of the order shown in the row.
    Q_INVOKABLE void showDetailsAt(int row);
    void showDetails(const Value& record);
    Q_INVOKABLE void hideDetails();
    /// Stops every refresh and drops what is still to come; the board stays shown (the manager's Exit).
    Q_INVOKABLE void stopTimer();
    /// Stops every refresh and closes the board.
    Q_INVOKABLE void backBtnClick();

signals:
    void searchTextChanged();
    void detailChanged();
    void detailShownChanged();
    void typeRequestChanged();

private:
    void fetch(PollingBoard::Deliver deliver) const;
    void setDetailShown(bool shown);

    ScreenContext& m_context;
    HotsosWebService m_webService;
    PollingBoard m_board;
    ServicesDetailViewController* m_detail = nullptr;
    bool m_detailShown = false;
    QString m_typeRequest;
    Lifetime m_lifetime;
};

} // namespace hallwise
