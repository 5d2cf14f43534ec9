// The look's raised button: 300 x 50, square corners, label in role label_large, raised by
// elevation 6 unless the host hides drop shadows.
import QtQuick
import Kest.Ui

AccessibleItem {
    id: button

    property string text
    property color color: Kest.look.primaryColor
    property color textColor: "white"

    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    function accessiblePressAction() { if (button.enabled) button.tapped() }

    implicitWidth: 300
    implicitHeight: 50

    Shadow {
        objectName: "buttonShadow"
        anchors.fill: parent
        color: "#3D000000"
        offsetX: 0
        offsetY: 3
        blur: 8
    }

    Rectangle {
        anchors.fill: parent
        color: button.enabled ? button.color : "#1F000000"

        Behavior on color { ColorAnimation { duration: 200 } }
    }

    TapSurface {
        anchors.fill: parent
        highlightColor: "#33FFFFFF"
        onTapped: button.tapped()
    }

    KestText {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 16)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        role: "label_large"
        color: button.enabled ? button.textColor : "#61000000"
        text: button.text
    }
}
