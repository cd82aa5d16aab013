#pragma once

#include "boards/BoardDetail.h"
#include "boards/BoardFreshness.h"
#include "boards/PollingBoard.h"
#include "boards/RecordListModel.h"
#include "runtime/Lifetime.h"
#include "screens/ScreenRequests.h"
#include "screens/TimedScreen.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

namespace hallwise {

struct ScreenContext;

/// The screen around a status board's engine, the same for every board: its list and freshness, the
/// search, the detail of a tapped row shown over the dimmed board (made on first use, then kept), the fill
/// when the board loads, the stop of every refresh and Back. A board adds its lists, its detail and the
/// hooks where it differs.
class BoardScreen : public QObject, public TimedScreen {
    Q_OBJECT
    Q_PROPERTY(hallwise::RecordListModel* model READ model CONSTANT)
    /// When the list was last confirmed, and whether its polls have been failing.
    Q_PROPERTY(hallwise::BoardFreshness* freshness READ freshness CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE filterData NOTIFY searchTextChanged)
    /// The detail's controller; null until a row was first opened.
    Q_PROPERTY(QObject* detail READ detailObject NOTIFY detailChanged)
    /// The detail's interface file.
    Q_PROPERTY(QString detailFile READ detailFile NOTIFY detailChanged)
    /// The detail (and the dimmed board behind it) shows; it fades in and out in `fadeMs`.
    Q_PROPERTY(bool detailShown READ detailShown NOTIFY detailShownChanged)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)

public:
    static constexpr std::chrono::milliseconds detailFade{500};

    /// How a board's screen behaves where boards differ.
    struct Behaviour {
        /// The registration name, by which the board closes.
        std::string_view screenName;
        /// The detail's interface file.
        QString detailFile;
        /// How long after loading the board fills itself (zero: at once).
        std::chrono::milliseconds populateDelay{0};
        /// False: Back only closes the board, whose polls go on until stopTimer().
        bool backStopsPolling = true;
    };

    ~BoardScreen() override;

    RecordListModel* model() { return &board().model(); }
    BoardFreshness* freshness() { return &board().freshness(); }
    /// The list shown.
    virtual PollingBoard& board() = 0;
    const QString& searchText() { return board().searchText(); }
    virtual QObject* detailObject() const { return m_detail; }
    virtual QString detailFile() const { return m_behaviour.detailFile; }
    bool detailShown() const { return m_detailShown; }
    static int fadeMs() { return int(detailFade.count()); }

    /// The board has been loaded: it fills itself (populateTable), at once or after its delay.
    Q_INVOKABLE void viewDidLoad();
    /// Shows the stored list at once, then polls; a board whose polls were stopped polls again.
    Q_INVOKABLE void populateTable();
    /// Polls now (a waiting poll is cancelled).
    Q_INVOKABLE void updateEntries();
    /// Shows the rows whose search fields contain the text (case and diacritics ignored).
    Q_INVOKABLE void filterData(const QString& text);
    /// The search field's clear button.
    Q_INVOKABLE void clearSearch();
    /// Opens the record shown in the row (nothing for a row that does not exist).
    Q_INVOKABLE void showDetailsAt(int row);
    Q_INVOKABLE void hideDetails();
    /// Stops every refresh and drops every answer still to come; the board stays shown (the holder's Exit).
    Q_INVOKABLE void stopTimer() override;
    /// Closes the board (stopping its polls first unless the board keeps them going).
    Q_INVOKABLE void backBtnClick();

signals:
    void searchTextChanged();
    void detailChanged();
    void detailShownChanged();

protected:
    BoardScreen(Behaviour behaviour, ScreenContext& context, QObject* parent);

    /// Every list the board polls (the one shown first); stopTimer() stops them all.
    virtual std::vector<PollingBoard*> lists() { return {&board()}; }
    /// Shows the stored lists.
    virtual void showStored() = 0;
    /// A tapped row's record (a copy: the next poll may replace it meanwhile). By default the detail
    /// (made on first use, then kept) shows it over the dimmed board, and the board's polls pause as its
    /// descriptor says; a board whose rows open something else says so here.
    virtual void openRecord(const Value& record);
    /// Makes the board's detail, whose close request calls detailClosing(); none: a tap opens nothing.
    virtual QObject* makeDetail() { return nullptr; }
    /// Shows the record in the detail.
    virtual void fillDetail(const Value& /*record*/) {}
    /// The board is closing: what it shows over its rows drops what is still to come. By default the
    /// detail made so far closes.
    virtual void closeDetail();

    /// For the detail's close: the board polls at once and hides the detail.
    void detailClosing();
    /// The detail makeDetail() made, its close request going to detailClosing().
    QObject* adoptDetail(BoardDetail* detail);
    void setDetailShown(bool shown);
    /// The detail made so far, as its own class.
    template <class Detail> Detail* detailAs() const { return static_cast<Detail*>(m_detail); }
    /// The board's exchanges; their lane is shared with the detail, so a poll asked for after the detail's
    /// exchanges goes out after them.
    ScreenRequests& requests() { return m_requests; }

    ScreenContext& m_context;
    /// Guards the board's own delayed calls; stopTimer() drops them.
    Lifetime m_lifetime;

private:
    Behaviour m_behaviour;
    ScreenRequests m_requests;
    QObject* m_detail = nullptr;
    bool m_detailShown = false;
};

} // namespace hallwise
