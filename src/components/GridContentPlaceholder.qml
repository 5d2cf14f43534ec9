// Loading placeholder of a grid: a title bar over a row of three square boxes.
pragma ComponentBehavior: Bound

import QtQuick

Shimmer {
    id: root

    implicitWidth: boxes.width
    implicitHeight: content.height

    Column {
        id: content

        spacing: 16

        PlaceholderBlock { shimmer: root; width: 180; height: 12 }

        Row {
            id: boxes

            spacing: 8

            Repeater {
                model: 3

                PlaceholderBlock { shimmer: root; width: 150; height: 150; radius: Corners.medium }
            }
        }
    }
}
