// The baseline window: one rectangle and one text, and a plain list of the assessment names once
// the program has fetched them (none at start-up).
import QtQuick

Rectangle {
    property var names: []

    color: "#3E66B9"

    Text {
        anchors.centerIn: parent
        text: "Minimal"
        color: "white"
        font.pixelSize: 24
    }

    ListView {
        anchors.fill: parent
        model: parent.names
        delegate: Text {
            required property string modelData
            text: modelData
            color: "white"
            font.pixelSize: 18
        }
    }
}
