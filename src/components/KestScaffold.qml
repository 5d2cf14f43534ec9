// The frame of most pages: the page in `backgroundColor`, a white sheet with rounded top corners
// from `heightTop` down, the content from `contentTopPadding` (it may start above the sheet),
// and optionally an app-bar row, a bottom bar and an action button docked at the bottom centre.
import QtQuick
import Kest.Ui

Rectangle {
    id: scaffold

    property color backgroundColor: "white"
    property real heightTop: 200
    property real contentTopPadding: 0
    property Item appBar
    property Item bottomBar
    property Item floatingActionButton
    default property alias content: body.data

    // Under a translucent background colour the page is white, not whatever lies behind it.
    color: "white"

    Rectangle {
        anchors.fill: parent
        color: scaffold.backgroundColor
    }

    Item {
        y: scaffold.heightTop
        width: parent.width
        height: Math.max(0, parent.height - y)

        Rectangle {
            anchors.fill: parent
            radius: Corners.medium
            color: "white"
        }

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: Corners.medium
            color: "white"
        }
    }

    Item {
        id: body

        // At a large text scale the app bar's texts make it taller: the content moves down by
        // as much as the bar grew (the text part of its height, which scales), not under it.
        y: scaffold.contentTopPadding + appBarSlot.height * (1 - 1 / Kest.look.textScale)
        width: parent.width
        height: Math.max(0, bottomBarSlot.y - y)
    }

    ItemSlot {
        id: appBarSlot

        x: 24
        y: 48
        width: parent.width - 48
        fillWidth: true
        item: scaffold.appBar
    }

    // As high as the bar makes itself.
    ItemSlot {
        id: bottomBarSlot

        y: parent.height - height
        width: parent.width
        fillWidth: true
        item: scaffold.bottomBar
    }

    ItemSlot {
        // Pinned to the page's foot: nothing of the page may lie under it.
        readonly property bool docked: true

        anchors.horizontalCenter: parent.horizontalCenter
        // Centred on the top edge of the bottom bar, but never below the page.
        y: Math.min(parent.height - height, bottomBarSlot.y - height / 2)
        item: scaffold.floatingActionButton
    }
}
