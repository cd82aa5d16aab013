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
    // The chosen row of a menu table.
    readonly property color selection: "#2f6fd6"
    readonly property color selectionBorder: "#1b3f7a"
    // Behind the screen: the window's letterbox and the dimming under a page.
    readonly property color backdrop: "black"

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
    readonly property int textMini: scaled(12)
    readonly property int textTopBar: scaled(32)

    // Spacing and shapes.
    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 24
    readonly property int radius: 8
    readonly property int radiusLarge: 10
    readonly property int buttonHeight: 40
}
