// The playback bar of the exercise screens: previous, play/pause and next on a beige bar 125
// high. A single tap on previous and a double tap are told apart only when the double tap does
// something (`hasDoubleTapPrevious`).
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    id: controls

    property bool isPlaying: false
    property bool hasDoubleTapPrevious: false
    readonly property bool hideShadow: Kest.look.colors.hideDropShadow
    // The row's free width, spread evenly before, between and after the three buttons.
    readonly property real gap: (row.width - previous.width - play.width - next.width) / 4

    signal tapPrevious()
    signal doubleTapPrevious()
    signal tapPlay()
    signal tapForward()

    implicitWidth: 390
    implicitHeight: 125

    Shadow {
        anchors.fill: parent
        radius: Corners.medium
    }

    Rectangle {
        anchors.fill: parent
        radius: Corners.medium
        color: Kest.look.colors.kestBeige
    }

    Item {
        id: row

        anchors.centerIn: parent
        width: 250
        height: play.height

        RoundedButton {
            id: previous
            objectName: "previousButton"
            Accessible.name: "Previous"
            x: controls.gap
            anchors.verticalCenter: parent.verticalCenter
            size: 48
            asset: "previous_icon.svg"
            hideShadow: controls.hideShadow
            doubleTapEnabled: controls.hasDoubleTapPrevious
            doubleTapName: "Previous exercise"
            onTapped: controls.tapPrevious()
            onDoubleTapped: controls.doubleTapPrevious()
        }

        RoundedButton {
            id: play
            objectName: "playButton"
            Accessible.name: controls.isPlaying ? "Pause" : "Play"
            x: 2 * controls.gap + previous.width
            size: 96
            asset: controls.isPlaying ? "pause_icon.svg" : "play_icon.svg"
            hideShadow: controls.hideShadow
            onTapped: controls.tapPlay()
        }

        RoundedButton {
            id: next
            objectName: "nextButton"
            Accessible.name: "Next"
            x: 3 * controls.gap + previous.width + play.width
            anchors.verticalCenter: parent.verticalCenter
            size: 48
            asset: "next_icon.svg"
            hideShadow: controls.hideShadow
            onTapped: controls.tapForward()
        }
    }
}
