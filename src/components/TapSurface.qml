// The touch surface of a tappable shape: a highlight that shows while pressed, and the taps.
import QtQuick

MouseArea {
    id: surface

    property real radius: 0
    property color highlightColor: "#1F000000"
    // Off: a quick second tap is just another tap. On: two quick taps are one doubleTapped, and a
    // single tap is reported once no second tap followed it.
    property bool doubleTapEnabled: false

    signal tapped()
    signal doubleTapped()

    onClicked: surface.doubleTapEnabled ? pendingTap.restart() : surface.tapped()
    onDoubleClicked: {
        if (!surface.doubleTapEnabled)
            return surface.tapped()
        pendingTap.stop()
        surface.doubleTapped()
    }

    Timer {
        id: pendingTap
        interval: Application.styleHints.mouseDoubleClickInterval
        onTriggered: surface.tapped()
    }

    Rectangle {
        anchors.fill: parent
        radius: surface.radius
        antialiasing: true
        color: surface.highlightColor
        opacity: surface.pressed ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}
