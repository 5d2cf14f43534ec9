// A recommended session as a full-width card: its picture, name and length, and description.
import QtQuick
import Kest.Ui
import Kest.Components

TemplateTile {
    id: item

    implicitWidth: 340
    // 104, or as high as its texts when a large text scale makes them taller.
    height: Math.max(104, texts.implicitHeight + 32)

    Row {
        id: row

        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72

            RoundedImage {
                anchors.fill: parent
                visible: item.workoutTemplate.linkToImage !== ""
                radius: Corners.small
                source: item.workoutTemplate.linkToImage
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }

            EmptyImage {
                anchors.fill: parent
                visible: item.workoutTemplate.linkToImage === ""
            }
        }

        Column {
            id: texts

            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 72 - row.spacing
            spacing: 4

            Item {
                width: parent.width
                height: Math.max(name.height, minutes.height)

                KestText {
                    id: name

                    width: parent.width - minutes.width - 8
                    role: "title_small"
                    color: Kest.look.colors.kestNavy
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    text: item.workoutTemplate.name
                }

                KestText {
                    id: minutes

                    anchors.right: parent.right
                    role: "label_small"
                    color: Kest.look.colors.kestNavy
                    text: item.workoutTemplate.duration + " min"
                }
            }

            KestText {
                width: parent.width
                role: "body_small"
                color: Kest.look.colors.kestBlack
                maximumLineCount: 3
                elide: Text.ElideRight
                text: item.workoutTemplate.description
            }
        }
    }
}
