// The kiosk's one theme: every colour, text size and spacing a screen uses comes from here, so a change
// of look (larger text, higher contrast) is made once for every screen.
pragma Singleton
import QtQuick

QtObject {
    // Text sizes are multiplied by this (1: the normal look).
    property real textScale: 1.0

    function scaled(pixels) {
        return Math.round(pixels * textScale)
    }

    // Colours: text and its backgrounds.
    readonly property color ink: "#3c2a21"
    readonly property color inkSoft: "#5a4330"
    readonly property color inkMuted: "#8a7a66"
    readonly property color paper: "#fffbf0"
    readonly property color paperShade: "#f3ecdc"
    readonly property color fieldBackground: "white"
    readonly property color onDark: "#fffbf0"
    readonly property color onDarkMuted: "#d9c9a0"
    readonly property color black: "black"
    readonly property color inkDeep: "#3e2d1b"
    readonly property color inkWarm: "#6d3f24"
    readonly property color espresso: "#2a1c14"
    readonly property color portalBackdrop: "#2b1d16"
    readonly property color viewfinder: "#1f1410"
    readonly property color paperPanel: "#fbf5e6"
    readonly property color paperWarm: "#f3e3c0"
    readonly property color paperTint: "#efe5cf"
    readonly property color paperLight: "#f6eedb"
    readonly property color onDarkTitle: "#f3e6c8"
    readonly property color onDarkSoft: "#e5d6b5"
    readonly property color onDarkCream: "#f3e6c4"
    readonly property color onDarkWarm: "#e9d9b0"
    readonly property color fieldPlaceholder: "#a09078"
    readonly property color fieldClear: "#8a7a60"
    // A board's title, column heads and row text (on its bands), and the message of a failed request.
    readonly property color boardTitle: "#f3e3b5"
    readonly property color boardColumnHead: "#e0c98f"
    readonly property color boardInk: "black"
    readonly property color boardAlert: "#8a1f11"
    // The manager's tab bar: the pressed tab and the tab titles.
    readonly property color tabPressed: "#4a372b"
    readonly property color tabText: "#d9c9a6"
    readonly property color tabTextSelected: "#f6e7b8"
    // The main screen's menu: labels on the entries' coloured pictures (dark grey, black when chosen, a
    // white shadow under them), and the mode captions of the bottom bar.
    readonly property color menuLabel: "#3a3430"
    readonly property color menuLabelStrong: "black"
    readonly property color menuLabelShadow: "white"
    readonly property color modeCaption: Qt.rgba(0.749, 0.533, 0.353, 1)

    // Colours: accents, controls and lines.
    readonly property color accent: "#c9a24a"
    readonly property color accentPressed: "#a8823a"
    readonly property color accentDisabled: "#cbbf9f"
    readonly property color line: "#b9a88a"
    readonly property color error: "#b3261e"
    readonly property color scrim: "#99000000"
    readonly property color spinner: "#785011"
    readonly property color gold: "#b59452"
    readonly property color goldLight: "#e2c77e"
    readonly property color barBrown: "#8a5a2b"
    readonly property color price: "#ba5b38"
    readonly property color lineSoft: "#d8ccb0"
    readonly property color lineFaint: "#d8cdb6"
    readonly property color pageDot: "#b9ab93"
    readonly property color success: "#2f6b3a"
    readonly property color failure: "#8a2a1f"
    readonly property color errorDeep: "#a3261b"
    readonly property color inkScrim: "#993c2a21"
    readonly property color scrimDeep: "#b0000000"
    readonly property color rowPressed: "#efe4c8"
    readonly property color rowPressedMuted: "#d6d2ca"
    readonly property color highlight: "#d8c08a"
    readonly property color warning: "#f3d27a"
    readonly property color warningLine: "#8a5a00"
    // What dims a board behind its detail, at `dimmedOpacity`.
    readonly property color dimming: "black"
    readonly property real dimmedOpacity: 0.7
    readonly property color transparent: "transparent"
    // The chosen row of a menu table.
    readonly property color selection: "#2f6fd6"
    readonly property color selectionBorder: "#1b3f7a"
    // Behind the screen: the window's letterbox and the dimming under a page.
    readonly property color backdrop: "black"
    // A detail over its board: the text of its lines, its column heads, the cross that removes a line, the
    // caption of a missing photo, and the cover while an exchange is out.
    readonly property color detailLineText: "#404040"
    readonly property color detailColumnHead: "#8a6d2f"
    readonly property color detailRemove: "#a0522d"
    readonly property color detailPlaceholderText: "#a09078"
    readonly property color detailWaitingCover: "#60000000"

    // Text sizes in pixels, at the normal scale.
    readonly property int textMicro: scaled(11)
    readonly property int textTiny: scaled(13)
    readonly property int textSmall: scaled(14)
    readonly property int textCaption: scaled(15)
    readonly property int textBody: scaled(16)
    readonly property int textButton: scaled(17)
    readonly property int textLabel: scaled(18)
    readonly property int textHeading: scaled(20)
    readonly property int textSubtitle: scaled(22)
    readonly property int textTitle: scaled(24)
    readonly property int textDisplay: scaled(26)
    readonly property int textLead: scaled(19)
    readonly property int textStrong: scaled(21)
    readonly property int textLarge: scaled(28)
    readonly property int textBanner: scaled(29)
    readonly property int textCountdown: scaled(44)
    readonly property int textCountdownLarge: scaled(48)
    readonly property int textMini: scaled(12)
    readonly property int textTopBar: scaled(32)
    // A one-character mark that is tapped (the cross of a detail's line).
    readonly property int textSymbol: scaled(28)

    // Spacing and shapes.
    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 24
    readonly property int radius: 8
    readonly property int radiusLarge: 10
    readonly property int buttonHeight: 40
    // The room a button's caption leaves inside it across (both sides together) and, on more lines, down.
    readonly property int buttonCaptionMargin: 16
    // The main screen's top bar, which stands over the top of every screen.
    readonly property int topBarHeight: 56
    // The main screen's bottom bar, which stands over the foot of every screen.
    readonly property int bottomBarHeight: 90
    // A card over a dimmed screen (a board's detail).
    readonly property int cardRadius: 12
    readonly property int cardBorder: 2
}
