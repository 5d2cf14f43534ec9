// A box with rounded corners, a colour and a shadow (the usual one unless changed through
// `shadow`). When tappable, its surface highlights under the content and reports taps.
import QtQuick

Item {
    id: container

    property real radius: Corners.medium
    property color color: "white"
    property bool tappable: false
    property alias splashColor: surface.highlightColor
    property alias shadow: shadow
    default property alias content: holder.data

    signal tapped()

    Accessible.role: container.tappable ? Accessible.Button : Accessible.NoRole
    function accessiblePressAction() { if (container.tappable && container.enabled) container.tapped() }

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Shadow {
        id: shadow

        anchors.fill: parent
        radius: container.radius
    }

    Rectangle {
        anchors.fill: parent
        radius: container.radius
        color: container.color
        antialiasing: true
    }

    TapSurface {
        id: surface

        anchors.fill: parent
        radius: container.radius
        enabled: container.tappable
        onTapped: container.tapped()
    }

    Item {
        id: holder

        anchors.fill: parent
    }
}
