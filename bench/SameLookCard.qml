// One card of the same-look list: a rounded beige box with its drop shadow, the picture cut to
// rounded corners in a white box, the title and the description, and the completion mark.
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
                visible: false
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                source: card.picture
            }

            // The picture cut to the box's corners, where its fit places it.
            ShaderEffect {
                readonly property var source: image
                readonly property real radius: 10
                readonly property size boxSize: Qt.size(width, height)
                readonly property rect sourceRect: {
                    const w = width, h = height
                    const iw = image.implicitWidth, ih = image.implicitHeight
                    if (!(w > 0 && h > 0 && iw > 0 && ih > 0))
                        return Qt.rect(0, 0, 1, 1)
                    const scale = Math.min(w / iw, h / ih)
                    const pw = iw * scale / w, ph = ih * scale / h
                    return Qt.rect((1 - pw) / 2, (1 - ph) / 2, pw, ph)
                }

                anchors.fill: parent
                visible: image.status === Image.Ready
                fragmentShader: "qrc:/Bench/SameLook/shaders/rounded.frag.qsb"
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
