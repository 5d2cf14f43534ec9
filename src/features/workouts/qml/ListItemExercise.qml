// An exercise of the session overview: its picture, its name, and an info button.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

RoundedContainer {
    id: item

    property string title
    property string imageUrl

    signal pressed()

    implicitWidth: 340
    implicitHeight: 88
    radius: Corners.small
    shadow.offsetX: 0
    shadow.offsetY: 3
    shadow.blur: 6

    Row {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        CachedImage {
            width: 64
            height: 64
            anchors.verticalCenter: parent.verticalCenter
            imageUrl: item.imageUrl
            fillMode: Image.PreserveAspectCrop
            radius: Corners.small
            background: item.color
        }

        KestText {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 64 - 48 - 2 * row.spacing
            role: "title_small"
            color: Kest.look.colors.kestNavy
            text: item.title
        }

        Item {
            objectName: "exerciseInfoButton"
            Accessible.role: Accessible.Button
            Accessible.name: "Information"
            function accessiblePressAction() { item.pressed() }
            width: 48
            height: 48
            anchors.verticalCenter: parent.verticalCenter

            TapSurface {
                anchors.fill: parent
                radius: 24
                onTapped: item.pressed()
            }

            TintedIcon {
                anchors.centerIn: parent
                width: 24
                height: 24
                asset: "icon_info.svg"
            }
        }
    }
}
