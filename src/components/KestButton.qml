// The look's button: 300 x 50, square corners, its label in role label_large, in one of two
// styles. Raised (the default): filled with `color`, the label white, raised by elevation 6
// unless the host hides drop shadows; disabled, it lies flat (its translucent fill would show its
// own shadow through). Flat (the look's text button): the label alone, in `color`.
//   KestButton { text: "LEAVE FOR NOW"; style: KestButton.Flat }
import QtQuick
import Kest.Ui

AccessibleItem {
    id: button

    enum Style { Raised, Flat }

    property string text
    property int style: KestButton.Raised
    property color color: Kest.look.primaryColor
    readonly property bool raised: style === KestButton.Raised

    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    function accessiblePressAction(): void { if (button.enabled) button.tapped() }

    implicitWidth: 300
    implicitHeight: 50

    Shadow {
        objectName: "buttonShadow"
        anchors.fill: parent
        hidden: !button.raised || Kest.look.colors.hideDropShadow || !button.enabled
        color: "#3D000000"
        offsetX: 0
        offsetY: 3
        blur: 8
    }

    Rectangle {
        anchors.fill: parent
        visible: button.raised
        color: button.enabled ? button.color : "#1F000000"

        Behavior on color { ColorAnimation { duration: 200 } }
    }

    TapSurface {
        anchors.fill: parent
        highlightColor: button.raised ? "#33FFFFFF"
                                      : Qt.rgba(button.color.r, button.color.g, button.color.b, 0.12)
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
        color: !button.raised ? button.color : button.enabled ? "white" : "#61000000"
        text: button.text
    }
}
