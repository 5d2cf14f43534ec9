// The baseline window: one rectangle and one text.
import QtQuick

Rectangle {
    color: "#3E66B9"

    Text {
        anchors.centerIn: parent
        text: "Minimal"
        color: "white"
        font.pixelSize: 24
    }
}
