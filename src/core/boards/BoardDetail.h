#pragma once

#include "runtime/Lifetime.h"

#include <QObject>

#include <chrono>

namespace hallwise {

class Scheduler;

/// What every detail a board opens over itself shares, under one set of names: `waiting` (an exchange is
/// out and the detail takes no touches), `editable` (the record may still change: its fields take touches
/// and its Update and Complete show), the in-progress mark put on the record while staff look at it and its
/// withdrawal, Close (`cancel`: staff leave without a change), and the closing that drops the answers,
/// alerts and delayed calls still to come. The board hands the record over, calls reload(), and hears of the
/// detail's end through `closeRequested`.
class BoardDetail : public QObject {
    Q_OBJECT
    /// An exchange is out: the detail takes no touches and Close is refused.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    /// False for a record that is done: no field takes touches and Update and Complete are hidden.
    Q_PROPERTY(bool editable READ editable NOTIFY editableChanged)

public:
    ~BoardDetail() override;

    bool waiting() const { return m_waiting; }
    bool editable() const { return m_editable; }

    /// Shows the record the board handed over last.
    virtual void reload() = 0;
    /// Tells the host that staff are handling the record; the answer is not used.
    Q_INVOKABLE virtual void mark() = 0;
    /// Tells the host that handling stopped without a change; the answer is not used.
    Q_INVOKABLE virtual void withdrawMark() = 0;
    /// The record's Update (or Modify) and Complete buttons.
    Q_INVOKABLE virtual void update() = 0;
    Q_INVOKABLE virtual void complete() = 0;
    /// Close: refused while an exchange is out; withdraws the mark (where the detail does), then the
    /// detail ends its opening.
    Q_INVOKABLE void cancel();
    /// The board has closed: answers, alerts and delayed calls still to come are dropped, and what the
    /// detail holds for the opening is let go of; the board is not told.
    void close();

signals:
    void waitingChanged();
    void editableChanged();
    /// The board is to poll and hide the detail.
    void closeRequested();

protected:
    explicit BoardDetail(Scheduler& scheduler, QObject* parent = nullptr);

    void setWaiting(bool waiting);
    void setEditable(bool editable);
    /// The detail ends its opening as close() does and tells the board.
    void leave();
    /// leave() after `delay` (an accepted change), unless the detail closed or opened again first.
    void leaveAfter(std::chrono::milliseconds delay);
    /// Starts a change of the record: false (nothing to send) while an exchange is out or the record is
    /// locked; otherwise the detail waits for the change's answer.
    bool beginChange();
    /// The change's answer: the wait ends, and a change the host took closes the detail after `delay`.
    void changeAnswered(bool taken, std::chrono::milliseconds delay);
    /// The callback, called only until the detail closes or dropPending() is called.
    template <class Callback> auto guard(Callback callback) const {
        return m_lifetime.guard(std::move(callback));
    }
    /// Drops every guarded callback still to come (a new record is shown).
    void dropPending() { m_lifetime.dropPending(); }
    /// Whether Close withdraws the mark.
    virtual bool withdrawsOnCancel() const { return true; }
    /// What the detail lets go of when an opening ends: its exchanges still to come, its pictures.
    virtual void release() = 0;

private:
    Scheduler& m_scheduler;
    Lifetime m_lifetime;
    bool m_waiting = false;
    bool m_editable = true;
};

} // namespace hallwise
