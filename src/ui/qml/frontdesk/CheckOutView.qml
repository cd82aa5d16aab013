// The front desk screen: its header with Home and OK, the three tab pages (the check-out form, and the
// check-in and group check-in screens when they are there), the results pop-over, and the staff password
// gate over all of it until it is passed. The main screen's mode buttons choose the tab; the chosen page
// fades in. Rules live in the CheckOutViewController.
import QtQuick
import Hallwise 1.0
import ".."
import "../kit"

Item {
    id: root

    /// The CheckOutViewController.
    property QtObject controller: null
    readonly property real pageTop: header.y + header.height

    function picture(name) { return bundleUrl + name }

    width: 1024
    height: 768

    Connections {
        target: root.controller

        function onSelectedTabChanged() {
            for (const page of [checkOutPage, checkInPage, groupCheckInPage])
                page.opacity = 0;
            pageFade.target = [checkOutPage, checkInPage, groupCheckInPage][root.controller.selectedTab];
            pageFade.restart();
        }
    }
    KeyboardAware {
        content: checkOutPage
        editor: root.controller
        onKeyboardGone: root.controller.closeInputKeypad()
    }
    NumberAnimation {
        id: pageFade

        property: "opacity"
        to: 1
        duration: root.controller.tabFadeMs
    }

    Image {
        anchors.fill: parent
        source: root.picture("services-bg.png")
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.controller.closeInputKeypad()
    }

    Item {
        id: pages

        y: root.pageTop
        width: root.width
        height: root.height - y

        CheckOutForm {
            id: checkOutPage

            objectName: "vCheckOut"
            anchors.fill: parent
            controller: root.controller
            visible: opacity > 0
            opacity: root.controller.selectedTab === 0 ? 1 : 0
        }
        // The embedded check-in screens, loaded as the main screen loads a screen, when they are there.
        ScreenLoader {
            id: checkInPage

            objectName: "checkInPage"
            anchors.fill: parent
            visible: opacity > 0
            opacity: 0
            file: root.controller.checkInController !== null ? "checkin/CheckInView" : ""
            screenController: root.controller.checkInController
        }
        ScreenLoader {
            id: groupCheckInPage

            objectName: "groupCheckInPage"
            anchors.fill: parent
            visible: opacity > 0
            opacity: 0
            file: root.controller.groupCheckInController !== null ? "checkin/GroupCheckInView" : ""
            screenController: root.controller.groupCheckInController
        }
    }

    // The top strip, kept above the tab pages.
    Image {
        id: header

        objectName: "vTop"
        y: 56
        width: root.width
        height: 52
        source: root.picture("2012.home-topbar_blank.png")

        KioskButton {
            objectName: "btnHome"
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            text: "Home"
            onClicked: root.controller.btnHome()
        }
        PatternText {
            objectName: "headerTitle"
            x: 200
            width: parent.width - 400
            height: parent.height
            text: root.controller.headerText
            pattern: root.picture("home-topbar_txt_background.png")
            font.family: "Copperplate Gothic Bold"
            font.pixelSize: Theme.textBanner
            font.bold: true
        }
        KioskButton {
            objectName: "btnOk"
            x: parent.width - width - 24
            anchors.verticalCenter: parent.verticalCenter
            text: "OK"
            onClicked: root.controller.btnOkPressed()
        }
    }

    DeparturePopover {
        controller: root.controller
    }

    // A check-in board opened by a page's Status button slides in from the right over the pages, and
    // back out when it closes.
    Item {
        objectName: "boardOverlay"
        y: root.pageTop
        width: root.width
        height: root.height - y
        clip: true
        visible: board.x < width

        ScreenLoader {
            id: board

            objectName: "boardPage"
            width: parent.width
            height: parent.height
            x: root.controller.boards.shownController !== null ? 0 : parent.width
            file: root.controller.boards.shownFile
            screenController: root.controller.boards.shownController
            // The form beneath never answers a touch on the board.
            holdsTouches: true

            Behavior on x {
                id: slide

                NumberAnimation {
                    objectName: "boardSlide"
                    // Known before the move starts: in to 0, out to the right.
                    duration: slide.targetValue === 0 ? root.controller.boardSlideInMs
                                                      : root.controller.boardSlideOutMs
                }
            }
        }
    }

    PasswordGate {
        objectName: "viewPassword"
        controller: root.controller.gate
        headerText: root.controller.headerText
    }
}
