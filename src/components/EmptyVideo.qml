// Stands in for an exercise video that cannot be shown; fills the space it is given.
import QtQuick
import Kest.Ui

Item {
    implicitWidth: 300
    implicitHeight: 200

    Rectangle {
        anchors.fill: parent
        anchors.margins: 16
        radius: Corners.small
        color: Kest.look.colors.kestBeige

        Column {
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 12

            KestText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "title_small"
                text: "No video found for this exercise"
            }

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 85
                width: 120
                sourceSize.width: 120
                sourceSize.height: 85
                source: "qrc:/Kest/Components/assets/empty_video.svg"
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
