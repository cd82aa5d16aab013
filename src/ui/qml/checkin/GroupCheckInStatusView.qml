// The staff board of group check-ins: the check-in board's rows; a tapped row scrolls to the top and opens
// the group detail with its two photos.
import QtQuick

CheckInStatusView {
    title: "Group Check-Ins"
    tappedRowToTop: true
}
