// An answer of the session builder: a white box with small corners and a thin border in the
// session colour while selected; its text turns navy and bold when selected.
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    id: button

    property size buttonSize: Qt.size(75, 75)
    property string text
    property bool selected: false

    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.checkable: true
    Accessible.checked: button.selected
    function accessiblePressAction() { button.tapped() }

    width: buttonSize.width
    // Taller where its label takes more lines than the box holds (a large text scale).
    height: Math.max(buttonSize.height, label.implicitHeight + 8)

    Shadow {
        anchors.fill: parent
        radius: Corners.small
        offsetX: 0
        offsetY: 2
        blur: 4
    }

    Rectangle {
        anchors.fill: parent
        radius: Corners.small
        color: "white"
        border.width: 1
        border.color: button.selected ? Kest.look.colors.session : "white"
    }

    TapSurface {
        anchors.fill: parent
        radius: Corners.small
        onTapped: button.tapped()
    }

    FittedText {
        id: label

        anchors.centerIn: parent
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        role: "body_medium"
        text: button.text
        color: button.selected ? Kest.look.colors.kestNavy : Kest.look.colors.kestBlack
        font.weight: button.selected ? Font.Bold : label.textStyle.weight
    }
}
