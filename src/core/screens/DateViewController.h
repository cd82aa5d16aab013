#pragma once

#include <QDateTime>
#include <QObject>
#include <QRectF>
#include <QString>

namespace hallwise {

class Scheduler;

/// The small date pop-over of the request and upgrade screens: a date picker (date, or date and time) whose
/// wheels show its date in GMT or in the device's time zone, as the opening screen chooses, presented from
/// a rectangle of that screen. Dismissing it (a tap outside) tells that screen, which then reads the picked
/// date.
class DateViewController : public QObject {
    Q_OBJECT
    /// Whether the pop-over is presented.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    /// The rectangle of the opening screen's view the pop-over points at (its arrow points up to it).
    Q_PROPERTY(QRectF anchorRect READ anchorRect NOTIFY shownChanged)
    Q_PROPERTY(Mode datePickerMode READ datePickerMode WRITE setDatePickerMode NOTIFY datePickerModeChanged)
    /// The picker's date and time.
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    /// The picker's date as its wheels show it, in `zone`.
    Q_PROPERTY(int year READ year NOTIFY dateChanged)
    Q_PROPERTY(int month READ month NOTIFY dateChanged)
    Q_PROPERTY(int day READ day NOTIFY dateChanged)
    Q_PROPERTY(int hour READ hour NOTIFY dateChanged)
    Q_PROPERTY(int minute READ minute NOTIFY dateChanged)
    Q_PROPERTY(Zone zone READ zone CONSTANT)

public:
    enum class Mode { Date, DateAndTime };
    Q_ENUM(Mode)
    /// The time zone the wheels show and take the date in.
    enum class Zone { Gmt, Device };
    Q_ENUM(Zone)

    /// The picker starts at the scheduler's current time.
    explicit DateViewController(const Scheduler& scheduler, Zone zone = Zone::Gmt, QObject* parent = nullptr);

    bool shown() const { return m_shown; }
    QRectF anchorRect() const { return m_anchorRect; }
    Mode datePickerMode() const { return m_mode; }
    void setDatePickerMode(Mode mode);
    QDateTime date() const { return m_date; }
    /// An invalid date is ignored.
    void setDate(const QDateTime& date);
    int year() const { return pickerDate().date().year(); }
    int month() const { return pickerDate().date().month(); }
    int day() const { return pickerDate().date().day(); }
    int hour() const { return pickerDate().time().hour(); }
    int minute() const { return pickerDate().time().minute(); }
    Zone zone() const { return m_zone; }

    /// Presents the pop-over pointing at the rectangle.
    void present(const QRectF& anchorRect);
    /// The guest turned the wheels: the date and time as the picker shows them, in `zone` (seconds are 0).
    /// A day or time that does not exist (in that zone) is ignored.
    Q_INVOKABLE void setDateParts(int year, int month, int day, int hour, int minute);
    /// The guest tapped outside the pop-over: it goes, and the opening screen is told (`dismissed`).
    /// Nothing happens when it is not shown.
    Q_INVOKABLE void dismiss();

signals:
    void shownChanged();
    void datePickerModeChanged();
    void dateChanged();
    /// The pop-over was dismissed by the guest (`popoverControllerDidDismissPopover:`).
    void dismissed();

private:
    QDateTime pickerDate() const { return m_zone == Zone::Gmt ? m_date.toUTC() : m_date.toLocalTime(); }

    Zone m_zone;
    bool m_shown = false;
    QRectF m_anchorRect;
    Mode m_mode = Mode::Date;
    QDateTime m_date;
};

} // namespace hallwise
