// Stands in for a picture that cannot be shown; fills the space it is given.
import QtQuick
import Kest.Ui

Rectangle {
    implicitWidth: 180
    implicitHeight: 180
    radius: Corners.small
    color: Kest.look.colors.kestBeige

    Column {
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 8

        KestText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "title_small"
            text: "No image found"
        }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(120, parent.width)
            height: width * 85 / 120
            sourceSize: Qt.size(width, height)
            source: "qrc:/Kest/Components/assets/empty_video.svg"
            fillMode: Image.PreserveAspectFit
        }
    }
}
