// The bell-desk request screen: several services, and the guest's ticket number.
import QtQuick

GuestRequestForm {
    title: "Bell Desk"
    ticketNumberShown: true
}
