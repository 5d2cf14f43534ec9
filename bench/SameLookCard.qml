// One card of the same-look list: a rounded beige box with its drop shadow, the picture in a white
// box with its corners covered in the card's colour, the title and the description, and the completion mark.
import QtQuick

Item {
    id: card

    property string title
    property string description
    property string picture
    property bool complete: false

    height: content.height + 24

    // A shadow picture as long as two corners and their fall-off, its middle stretched.
    BorderImage {
        x: 2 - 7
        y: 3 - 7
        width: card.width + 14
        height: card.height + 14
        border { left: 34; right: 34; top: 34; bottom: 34 }
        source: "same_look/card_shadow.png"
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: "#F9F7F4"
        antialiasing: true
    }

    Row {
        id: content

        x: 12
        y: 12
        width: parent.width - 24
        spacing: 12

        Rectangle {
            width: 82
            height: 82
            radius: 10
            color: "white"

            Image {
                id: image

                anchors.fill: parent
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                source: card.picture
            }

            // The picture's corners covered in the card's colour, as the box's own corners are.
            BorderImage {
                anchors.fill: parent
                visible: image.status === Image.Ready
                border { left: 10; right: 10; top: 10; bottom: 10 }
                source: "same_look/picture_corners.png"
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 82 - 25 - 2 * parent.spacing
            spacing: 4

            Text {
                width: parent.width
                font.family: "Volte"
                font.weight: 600
                font.pixelSize: 14
                color: "#3E66B9"
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                text: card.title
            }

            Text {
                width: parent.width
                font.family: "Volte"
                font.weight: 500
                font.pixelSize: 12
                color: "#4F4F4F"
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: card.description
            }
        }

        // The completion mark: a gold circle with its shadow and a white check.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 25
            height: 25

            Item {
                anchors.fill: parent
                visible: card.complete

                Image {
                    x: -7
                    y: 3 - 7
                    source: "same_look/mark_shadow.png"
                }

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    antialiasing: true
                    color: "#DAAC57"
                }

                Image {
                    anchors.centerIn: parent
                    width: 17
                    height: 17
                    sourceSize: Qt.size(17, 17) // qmllint disable type
                    fillMode: Image.PreserveAspectFit
                    source: "same_look/icon_check_white.svg"
                }
            }
        }
    }
}
