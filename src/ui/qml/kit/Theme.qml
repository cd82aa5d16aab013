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

    // Colours: accents, controls and lines.
    readonly property color accent: "#c9a24a"
    readonly property color accentPressed: "#a8823a"
    readonly property color accentDisabled: "#cbbf9f"
    readonly property color line: "#b9a88a"
    readonly property color error: "#b3261e"
    readonly property color scrim: "#99000000"
    // A detail over its board: the text of its lines, its column heads, the cross that removes a line, the
    // caption of a missing photo, and the cover while an exchange is out.
    readonly property color detailLineText: "#404040"
    readonly property color detailColumnHead: "#8a6d2f"
    readonly property color detailRemove: "#a0522d"
    readonly property color detailPlaceholderText: "#a09078"
    readonly property color detailWaitingCover: "#60000000"

    // Text sizes in pixels, at the normal scale.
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
    // A one-character mark that is tapped (the cross of a detail's line).
    readonly property int textSymbol: scaled(28)

    // Spacing and shapes.
    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 24
    readonly property int radius: 8
    readonly property int buttonHeight: 40
    // The main screen's top bar, which stands over the top of every screen.
    readonly property int topBarHeight: 56
    // A card over a dimmed screen (a board's detail).
    readonly property int cardRadius: 12
    readonly property int cardBorder: 2
}
