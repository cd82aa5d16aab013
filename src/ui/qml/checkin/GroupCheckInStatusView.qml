// The staff board of group check-ins; a tapped row scrolls to the top and opens the group detail with its
// two photos.
import QtQuick

CheckInBoard {
    title: "Group Check-Ins"
    detailFile: "checkin/GroupCheckInDetailView"
    tappedRowToTop: true
}
