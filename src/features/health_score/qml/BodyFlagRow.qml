// One flagged body segment: its name and a square in the colour of its status.
import QtQuick
import Kest.Ui
import Kest.Components

RoundedContainer {
    id: row

    property string label
    property color statusColor

    implicitWidth: 300
    height: 50
    radius: Corners.small

    KestText {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: square.left
        anchors.verticalCenter: parent.verticalCenter
        role: "body_large"
        color: Kest.look.colors.kestNavy
        text: row.label
    }

    Rectangle {
        id: square

        objectName: "statusSquare"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 5
        color: row.statusColor

        Shadow { z: -1; anchors.fill: parent; radius: 5; color: "white"; offsetX: 0; offsetY: -4; blur: 4 }
        Shadow { z: -1; anchors.fill: parent; radius: 5; color: "#FF9E9E9E"; offsetX: 0; offsetY: 4; blur: 4 }
    }
}
