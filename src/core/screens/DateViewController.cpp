/*
 * Keeps the pop-over's shown state, anchor, picker mode and picked date, emitting each change
 * signal only when its value really changes. The wheels report their parts through setDateParts,
 * which builds the date in UTC or local time by zone and hands it to setDate, so both routes share
 * one check. Dismissing reports `dismissed` once per presentation.
 */
#include "screens/DateViewController.h"

#include "runtime/Scheduler.h"

#include <QTimeZone>

namespace hallwise {

DateViewController::DateViewController(const Scheduler& scheduler, Zone zone, QObject* parent)
    : QObject(parent)
    , m_zone(zone)
    , m_date(scheduler.currentDateTime()) {}

void DateViewController::setDatePickerMode(Mode mode) {
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit datePickerModeChanged();
}

void DateViewController::setDate(const QDateTime& date) {
    // An equal date emits nothing, so reporting the same wheel position twice causes no redraw.
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    emit dateChanged();
}

void DateViewController::present(const QRectF& anchorRect) {
    // The anchor is set before `shownChanged`, since `anchorRect` shares that signal and is read
    // when it fires.
    m_anchorRect = anchorRect;
    m_shown = true;
    emit shownChanged();
}

void DateViewController::setDateParts(int year, int month, int day, int hour, int minute) {
    // Impossible parts are dropped silently: February 30 gives an invalid QDate, hour 24 an
    // invalid QTime.
    const QDate date(year, month, day);
    const QTime time(hour, minute);
    if (!date.isValid() || !time.isValid())
        return;
    const QDateTime picked =
        m_zone == Zone::Gmt ? QDateTime(date, time, QTimeZone::utc()) : QDateTime(date, time);
    // A local time that a clock change skips does not exist: it is not taken as another time.
    if (picked.isValid() && picked.date() == date && picked.time() == time)
        setDate(picked);
}

void DateViewController::dismiss() {
    if (!m_shown)
        return;
    m_shown = false;
    emit shownChanged();
    emit dismissed();
}

} // namespace hallwise
