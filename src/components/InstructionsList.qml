// A vertical timeline of instructions: a dot per text, consecutive dots joined by a line.
pragma ComponentBehavior: Bound

import QtQuick
import Kest.Ui

Column {
    id: list

    property var instructions: []
    property color indicatorColor: Kest.look.colors.kestNavy

    width: parent ? parent.width : implicitWidth

    Repeater {
        id: entries

        model: list.instructions

        Item {
            id: entry

            required property int index
            required property string modelData
            readonly property bool last: index === entries.count - 1

            width: list.width
            height: Math.max(16, text.implicitHeight) + (last ? 0 : 16)

            // Reaches down to the next entry's dot.
            Rectangle {
                x: 7.5
                y: 8
                width: 1
                height: entry.height
                visible: !entry.last
                color: Kest.look.colors.kestBlack
                opacity: 0.5
            }

            Shadow {
                anchors.fill: dot
                radius: 8
                offsetX: 0
                offsetY: 2
                blur: 4
            }

            Rectangle {
                id: dot

                width: 16
                height: 16
                radius: 8
                antialiasing: true
                color: "white"
                border.width: 2
                border.color: list.indicatorColor
            }

            KestText {
                id: text

                x: 32
                width: parent.width - x
                role: "body_medium"
                text: entry.modelData
            }
        }
    }
}
