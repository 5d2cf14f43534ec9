// The prescription list while it loads: shimmering shapes for the title, the explanation and
// three rows of cards, in the list's frame. Nothing scrolls.
import QtQuick
import Kest.Ui
import Kest.Components

PrescriptionsFrame {
    Column {
        x: 24
        width: parent.width - 48
        spacing: 16

        Shimmer {
            id: heading

            width: parent.width
            height: headingShapes.height

            Column {
                id: headingShapes

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                PlaceholderBlock { shimmer: heading; anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 36 }
                PlaceholderBlock { shimmer: heading; anchors.horizontalCenter: parent.horizontalCenter; width: 250; height: 16 }
            }
        }

        Repeater {
            model: 3
            GridContentPlaceholder {}
        }
    }
}
