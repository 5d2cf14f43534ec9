// The completion mark: a gold circle with a white check.
import QtQuick

Item {
    id: status

    property bool isComplete: true
    property real size: 24

    implicitWidth: size
    implicitHeight: size

    Shadow {
        anchors.fill: parent
        radius: width / 2
        offsetX: 0
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        antialiasing: true
        color: status.isComplete ? "#FFDAAC57" : "white"
        border.width: status.isComplete ? 0 : 2
        border.color: "#FFE0E0E0"
    }

    TintedIcon {
        anchors.centerIn: parent
        width: status.size - 8
        height: status.size - 8
        visible: status.isComplete
        asset: "icon_check.svg"
        color: "white"
    }
}
