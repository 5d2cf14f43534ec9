// The look's raised button: 300 x 50, square corners, label in role label_large, raised by
// elevation 6 unless the host hides drop shadows; disabled, it lies flat (its translucent fill
// would show its own shadow through).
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
        hidden: Kest.look.colors.hideDropShadow || !button.enabled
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
        // A label too long for the button at a large text scale is drawn smaller to fit.
        fontSizeMode: Text.HorizontalFit
        elide: Text.ElideRight
        role: "label_large"
        color: button.enabled ? button.textColor : "#61000000"
        text: button.text
    }
}
