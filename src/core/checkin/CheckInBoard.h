#pragma once

#include "boards/BoardFreshness.h"
#include "boards/RecordListModel.h"
#include "checkin/CheckInBoardList.h"
#include "runtime/Lifetime.h"
#include "screens/ScreenRequests.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <string_view>

namespace hallwise {

struct ScreenContext;

/// What the check-in board and the group check-in board share: their list (polled every 5 seconds in the
/// background, stored, newest first), the search over guest name and room, and the detail of a tapped row
/// shown over the dimmed board, during which polling stops. Each board makes its own detail.
class CheckInBoard : public QObject {
    Q_OBJECT
    Q_PROPERTY(hallwise::RecordListModel* model READ model CONSTANT)
    /// When the list was last confirmed, and whether its polls have been failing.
    Q_PROPERTY(hallwise::BoardFreshness* freshness READ freshness CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE filterData NOTIFY searchTextChanged)
    /// The detail's controller: made when the first row is opened, then kept.
    Q_PROPERTY(QObject* detail READ detailObject NOTIFY detailChanged)
    /// The detail and the dimmed background behind it are shown (faded in and out in `fadeMs`).
    Q_PROPERTY(bool detailShown READ detailShown NOTIFY detailShownChanged)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)

public:
    static constexpr std::chrono::milliseconds detailFade{500};

    ~CheckInBoard() override;

    RecordListModel* model() { return &m_list.board().model(); }
    BoardFreshness* freshness() { return &m_list.board().freshness(); }
    PollingBoard& board() { return m_list.board(); }
    const QString& searchText() const { return m_list.board().searchText(); }
    virtual QObject* detailObject() const = 0;
    bool detailShown() const { return m_detailShown; }
    int fadeMs() const { return int(detailFade.count()); }

    /// The board has been loaded: it fills itself.
    Q_INVOKABLE void viewDidLoad();
    /// Shows the stored list at once (with none, the first poll asks for the whole list), then polls; a
    /// board closed with Back polls again.
    Q_INVOKABLE void populateTable();
    /// Polls now (a waiting poll is cancelled).
    Q_INVOKABLE void updateEntries();
    /// Shows the rows whose guest name or room contains the text (case and diacritics ignored).
    Q_INVOKABLE void filterData(const QString& text);
    /// The search field's clear button.
    Q_INVOKABLE void clearSearch();
    /// Opens the detail of the check-in shown in the row.
    Q_INVOKABLE void showDetailsAt(int row);
    Q_INVOKABLE void hideDetails();
    /// Stops every refresh and drops what is still to come; the board stays shown (the manager's Exit).
    Q_INVOKABLE void stopTimer();
    /// Stops polling, drops every answer still to come and closes the board.
    Q_INVOKABLE void backBtnClick();

signals:
    void searchTextChanged();
    void detailChanged();
    void detailShownChanged();

protected:
    /// `screenName` is the board's registration name, by which it closes.
    CheckInBoard(CheckInBoardList::Kind kind, std::string_view screenName, ScreenContext& context,
                 QObject* parent);

    /// Shows the record in the board's detail (made on first use).
    virtual void openDetail(const Value& record) = 0;
    /// The board is closing: the detail drops what is still to come.
    virtual void closeDetail() = 0;
    /// For the detail's close: the board polls at once and hides the detail.
    void detailClosing();
    /// The lane of the board's polls, which its detail shares: a poll asked for after the detail's
    /// exchanges goes out after them.
    const std::shared_ptr<RequestLane>& lane() const { return m_requests.lane(); }

    ScreenContext& m_context;
    Lifetime m_lifetime;

private:
    void setDetailShown(bool shown);

    std::string_view m_screenName;
    ScreenRequests m_requests;
    CheckInBoardList m_list;
    bool m_detailShown = false;
};

} // namespace hallwise
