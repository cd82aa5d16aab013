// The housekeeping request screen: one service to pick.
import QtQuick

GuestRequestForm {
    title: "Housekeeping"
}
