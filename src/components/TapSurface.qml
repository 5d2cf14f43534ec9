// The touch surface of a tappable shape: a highlight that shows while pressed, and the taps.
import QtQuick

MouseArea {
    id: surface

    property real radius: 0
    property color highlightColor: "#1F000000"
    // Off: a quick second tap is just another tap. On: it is reported as doubleTapped instead.
    property bool doubleTapEnabled: false

    signal tapped()
    signal doubleTapped()

    onClicked: surface.tapped()
    onDoubleClicked: surface.doubleTapEnabled ? surface.doubleTapped() : surface.tapped()

    Rectangle {
        anchors.fill: parent
        radius: surface.radius
        antialiasing: true
        color: surface.highlightColor
        opacity: surface.pressed ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}
