// One feature tile of the dashboard: the icon in a white circle, the title and a short text.
import QtQuick
import Kest.Ui
import Kest.Components

RoundedContainer {
    id: tile

    property string icon
    property string title
    property string text

    implicitHeight: Math.max(circle.height, texts.height) + 32
    radius: Corners.medium
    tappable: true
    Accessible.name: tile.title

    Shadow {
        anchors.fill: circle
        radius: width / 2
        offsetX: 0
    }

    Rectangle {
        id: circle

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        radius: width / 2
        antialiasing: true
        color: "white"

        TintedIcon {
            anchors.centerIn: parent
            width: 28
            height: 28
            asset: tile.icon
        }
    }

    Column {
        id: texts

        anchors.left: circle.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        FittedText {
            width: parent.width
            role: "headline_small"
            color: Kest.look.colors.kestNavy
            text: tile.title
        }

        KestText {
            width: parent.width
            maximumLineCount: 4
            elide: Text.ElideRight
            role: "body_medium"
            text: tile.text
        }
    }
}
