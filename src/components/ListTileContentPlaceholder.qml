// Loading placeholder of a list row: a picture box beside two bars.
import QtQuick

Shimmer {
    id: root

    implicitWidth: parent ? parent.width : 296
    implicitHeight: 108

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        PlaceholderBlock { shimmer: root; width: 80; height: 80; radius: Corners.small }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            PlaceholderBlock { shimmer: root; width: 100; height: 15 }
            PlaceholderBlock { shimmer: root; width: 200; height: 10 }
        }
    }
}
