// Loading placeholder of a title: a bar over a bar half as long.
import QtQuick

Shimmer {
    id: root

    implicitWidth: 200
    implicitHeight: content.height

    Column {
        id: content

        spacing: 8

        PlaceholderBlock { shimmer: root; width: root.width; height: 24 }
        PlaceholderBlock { shimmer: root; width: root.width / 2; height: 12 }
    }
}
