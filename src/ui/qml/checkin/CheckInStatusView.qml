// The staff board of the guests' check-ins; the detail shows the guest's data and card photo.
import QtQuick

CheckInBoard {
    title: "Guest Check-Ins"
    detailFile: "checkin/CheckInDetailView"
}
