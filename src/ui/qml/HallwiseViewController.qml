// The swipe menu screen over the main screen: five option tiles with their captions in a row. A chosen
// option fades the others out; disabled options are dimmed; an upward swipe with two fingers asks for
// the service e-mail settings.
import QtQuick

Item {
    id: screen

    property QtObject controller
    readonly property var optionAlphas: controller ? controller.optionAlphas : [1, 1, 1, 1, 1]
    readonly property var companionAlphas: controller ? controller.companionAlphas : [1, 1, 1, 1, 1]
    readonly property var optionsEnabled: controller ? controller.optionsEnabled : [true, true, true, true, true]
    readonly property bool fading: controller ? controller.fading : false
    readonly property int fadeDuration: controller ? controller.fadeDurationMs : 0

    width: 1024
    height: 768

    Image {
        anchors.fill: parent
        source: bundleUrl + "hallwise-screen-bg.png"
    }

    // Swallows taps between the tiles so that the main screen underneath does not see them.
    MouseArea {
        anchors.fill: parent
    }

    Row {
        id: tiles

        anchors.centerIn: parent
        spacing: 22

        Repeater {
            model: 5

            Column {
                id: tile

                required property int index
                readonly property bool optionEnabled: screen.optionsEnabled[index]
                readonly property real dimming: optionEnabled ? 1.0 : 0.35

                spacing: 8

                Image {
                    objectName: "option" + (1000 + tile.index)
                    width: 180
                    height: 180
                    source: bundleUrl + "hallwise-option-" + (tile.index + 1) + ".png"
                    opacity: screen.optionAlphas[tile.index] * tile.dimming

                    Behavior on opacity {
                        enabled: screen.fading

                        NumberAnimation {
                            duration: screen.fadeDuration
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: screen.controller.btnClick(1000 + tile.index)
                    }
                }

                Image {
                    objectName: "companion" + (900 + tile.index)
                    width: 180
                    height: 40
                    source: bundleUrl + "hallwise-caption-" + (tile.index + 1) + ".png"
                    opacity: screen.companionAlphas[tile.index] * tile.dimming

                    Behavior on opacity {
                        enabled: screen.fading

                        NumberAnimation {
                            duration: screen.fadeDuration
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: screen.controller.btnClick(900 + tile.index)
                    }
                }
            }
        }
    }

    DragHandler {
        id: twoFingerSwipe

        target: null
        minimumPointCount: 2
        onActiveChanged: {
            const upward = -translation.y > 60 && Math.abs(translation.y) > Math.abs(translation.x);
            if (!active && upward)
                screen.controller.handleSwipeFrom();
        }
    }
}
