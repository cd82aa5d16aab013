/*
 * Implements the close, wait and change flow that all details share; each subclass supplies the
 * mark, the release and the change exchanges.
 */
#include "boards/BoardDetail.h"

#include "runtime/Scheduler.h"

namespace hallwise {

BoardDetail::BoardDetail(Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler) {}

BoardDetail::~BoardDetail() = default;

void BoardDetail::cancel() {
    // Close is refused while an exchange is out, so the answer in flight is not dropped.
    if (m_waiting)
        return;
    if (withdrawsOnCancel())
        withdrawMark();
    leave();
}

void BoardDetail::close() {
    // Pending callbacks are dropped before release(), so no answer or delayed leave runs against
    // what is let go.
    m_lifetime.dropPending();
    release();
    setWaiting(false);
}

void BoardDetail::setWaiting(bool waiting) {
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    emit waitingChanged();
}

void BoardDetail::setEditable(bool editable) {
    if (editable == m_editable)
        return;
    m_editable = editable;
    emit editableChanged();
}

void BoardDetail::leave() {
    close();
    emit closeRequested();
}

void BoardDetail::leaveAfter(std::chrono::milliseconds delay) {
    m_scheduler.after(delay, guard([this] { leave(); }));
}

bool BoardDetail::beginChange() {
    if (m_waiting || !m_editable)
        return false;
    setWaiting(true);
    return true;
}

void BoardDetail::changeAnswered(bool taken, std::chrono::milliseconds delay) {
    setWaiting(false);
    // A change the host refused only ends the wait; the detail stays open for another try.
    if (taken)
        leaveAfter(delay);
}

} // namespace hallwise
