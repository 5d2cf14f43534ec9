// A row with a title over a subtitle and a round check box at the end; tapping the row asks for
// the opposite value through `toggled`.
import QtQuick
import Kest.Ui

Item {
    id: tile

    property string title
    property string subtitle
    property color color: Kest.look.colors.kestNavy
    property bool value: false

    signal toggled(bool value)

    Accessible.role: Accessible.CheckBox
    Accessible.name: tile.title
    Accessible.description: tile.subtitle
    Accessible.checkable: true
    Accessible.checked: tile.value
    function accessiblePressAction() { tile.toggled(!tile.value) }
    function accessibleToggleAction() { tile.toggled(!tile.value) }

    implicitWidth: parent ? parent.width : 300
    implicitHeight: Math.max(56, texts.implicitHeight + 16)

    TapSurface {
        anchors.fill: parent
        onTapped: tile.toggled(!tile.value)
    }

    Column {
        id: texts

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - box.width - 32

        FittedText {
            width: parent.width
            role: "headline_small"
            color: tile.color
            text: tile.title
        }

        KestText {
            width: parent.width
            visible: text !== ""
            role: "body_small"
            text: tile.subtitle
        }
    }

    Item {
        id: box

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 25
        height: 25

        Shadow {
            anchors.fill: parent
            radius: width / 2
            light: true
        }

        Rectangle {
            objectName: "checkCircle"
            anchors.fill: parent
            radius: width / 2
            antialiasing: true
            color: tile.value ? "#FFDAAC57" : "white"
            border.width: 2
            border.color: tile.color
        }

        TintedIcon {
            anchors.centerIn: parent
            width: 15
            height: 15
            visible: tile.value
            asset: "icon_check.svg"
            color: "white"
        }
    }
}
