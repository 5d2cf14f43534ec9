// The frame of pages with a back button: like KestScaffold with the sheet 200 below the top and
// the content 72 below it, under a fixed top row holding a CustomBackButton; no bottom bar.
import QtQuick

Item {
    id: frame

    property color backgroundColor: "white"
    default property alias content: scaffold.content

    KestScaffold {
        id: scaffold

        anchors.fill: parent
        backgroundColor: frame.backgroundColor
        heightTop: 200
        contentTopPadding: 72
    }

    Item {
        x: 24
        y: 36
        width: parent.width - 48
        height: 72

        CustomBackButton {
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
