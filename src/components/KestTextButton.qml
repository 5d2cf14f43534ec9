// The look's text button: 300 x 50, square corners, label in role label_large.
import QtQuick
import Kest.Ui

AccessibleItem {
    id: button

    property string text
    property color textColor: Kest.look.primaryColor

    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    function accessiblePressAction() { if (button.enabled) button.tapped() }

    implicitWidth: 300
    implicitHeight: 50

    TapSurface {
        anchors.fill: parent
        highlightColor: Qt.rgba(button.textColor.r, button.textColor.g, button.textColor.b, 0.12)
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
        color: button.textColor
        text: button.text
    }
}
