// The frame of the relief flow's welcome and confirmation pages: the close button at the top
// right, the picture, a title and a message, and the page's buttons at the bottom.
import QtQuick
import Kest.Ui
import Kest.Components

Rectangle {
    id: frame

    property string title
    property string message
    default property alias buttons: buttonColumn.data

    color: Kest.look.colors.assessmentsLight

    CustomCloseButton {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
        width: parent.width - 48
        spacing: 24

        RoundedContainer {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 180

            Image {
                anchors.fill: parent
                anchors.margins: 24
                source: "qrc:/Kest/Components/assets/empty_image.svg"
                // Rendered at the size shown (a size that never changes once made).
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
            }
        }

        KestText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "headline_large"
            color: Kest.look.colors.kestNavy
            text: frame.title
        }

        KestText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "body_large"
            text: frame.message
        }
    }

    Column {
        id: buttonColumn

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        spacing: 8
    }
}
