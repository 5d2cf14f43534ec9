// One line of the session summary: an icon, a title with its value, and the completed mark.
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    id: tile

    property string iconPath
    property string title
    property string subtitle
    // The mark shows either way.
    property bool isComplete: true

    implicitWidth: 340
    implicitHeight: 72

    Shadow {
        anchors.fill: card
        radius: Corners.medium
        offsetX: 2
        offsetY: 3
        blur: 6
    }

    Rectangle {
        id: card

        anchors.fill: parent
        radius: Corners.medium
        color: "white"

        Row {
            id: row

            readonly property real share: width / 6

            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16

            Item {
                width: row.share
                height: parent.height

                AssetIcon {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    path: tile.iconPath
                }
            }

            FittedText {
                anchors.verticalCenter: parent.verticalCenter
                width: row.share * 4 * 3 / 5
                role: "title_large"
                color: Kest.look.colors.kestNavy
                text: tile.title
            }

            FittedText {
                anchors.verticalCenter: parent.verticalCenter
                width: row.share * 4 * 2 / 5
                role: "body_medium"
                text: tile.subtitle
            }

            Item {
                width: row.share
                height: parent.height

                IconStatus {
                    anchors.centerIn: parent
                    isComplete: true
                    size: 25
                }
            }
        }
    }
}
