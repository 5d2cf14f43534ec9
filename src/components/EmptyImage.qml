// Stands in for a picture that cannot be shown; fills the space it is given. In a small space
// the picture shrinks under the text.
import QtQuick
import Kest.Ui

Rectangle {
    id: empty

    implicitWidth: 180
    implicitHeight: 180
    radius: Corners.small
    color: Kest.look.colors.kestBeige

    Column {
        id: column

        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 8

        FittedText {
            id: label

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "title_small"
            text: "No image found"
        }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(0, Math.min(120, column.width, (empty.height - 16 - label.height - column.spacing) * 120 / 85))
            height: width * 85 / 120
            // Drawn at its own size, to the nearest pixel.
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
            source: "qrc:/Kest/Components/assets/empty_video.svg"
            fillMode: Image.PreserveAspectFit
        }
    }
}
