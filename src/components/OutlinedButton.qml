// The look's outlined button: 300 x 50, square corners, a border 1 wide in the primary colour
// inside the edge.
import QtQuick
import Kest.Ui

AccessibleItem {
    id: button

    property string text
    property color color: Kest.look.primaryColor

    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    function accessiblePressAction() { if (button.enabled) button.tapped() }

    implicitWidth: 300
    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: button.color

        Behavior on border.color { ColorAnimation { duration: 200 } }
    }

    TapSurface {
        anchors.fill: parent
        highlightColor: Qt.rgba(button.color.r, button.color.g, button.color.b, 0.12)
        onTapped: button.tapped()
    }

    KestText {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 16)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        // A label too long for the button at a large text scale is drawn smaller to fit.
        fontSizeMode: Text.HorizontalFit
        elide: Text.ElideRight
        role: "label_large"
        color: button.color
        text: button.text
    }
}
