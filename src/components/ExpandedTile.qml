// A tile with a white header (title and trailing part) that opens to show its content below.
// A tap on the header of an enabled tile toggles its controller, then reports `tapped`.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui

AccessibleItem {
    id: tile

    property Component title
    property Component trailing
    property Component content
    property ExpandedTileController controller: ExpandedTileController {}
    property color splashColor: "#FFEEEEEE"
    readonly property bool expanded: controller ? controller.expanded : false

    signal tapped()

    function headerTapped() { controller.toggle(); tapped() }

    Accessible.role: Accessible.Button
    function accessiblePressAction() { if (tile.enabled) tile.headerTapped() }

    width: parent ? parent.width : implicitWidth
    implicitWidth: 300
    implicitHeight: card.height + 8

    Shadow {
        anchors.fill: card
        radius: Corners.medium
        offsetX: tile.expanded ? 4 : 2
        offsetY: tile.expanded ? 6 : 3
        blur: tile.expanded ? 12 : 6
    }

    Item {
        id: card

        x: 16
        y: 4
        width: parent.width - 32
        height: header.height + body.height

        Rectangle {
            id: header

            width: parent.width
            height: headerRow.height + 48
            radius: Corners.medium
            antialiasing: true
            color: "white"

            // Square bottom corners while the content shows under the header.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: Corners.medium
                visible: body.height > 0
                color: "white"
            }

            TapSurface {
                objectName: "tileHeader"
                anchors.fill: parent
                radius: body.height > 0 ? 0 : Corners.medium
                highlightColor: tile.splashColor
                onTapped: tile.headerTapped()
            }

            Item {
                id: headerRow

                x: 24
                y: 24
                width: parent.width - 48
                height: Math.max(titleSlot.height, trailingSlot.height)

                BoundLoader {
                    id: titleSlot

                    width: parent.width - trailingSlot.width
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: tile.title
                }

                BoundLoader {
                    id: trailingSlot

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: tile.trailing
                }
            }
        }

        Item {
            id: body

            y: header.height
            width: parent.width
            height: tile.expanded ? contentSlot.height + 24 : 0
            visible: height > 0
            clip: true

            Behavior on height {
                NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1] }
            }

            Rectangle {
                width: parent.width
                height: contentSlot.height + 24
                radius: Corners.medium
                antialiasing: true
                color: "white"

                Rectangle {
                    width: parent.width
                    height: Corners.medium
                    color: "white"
                }
            }

            BoundLoader {
                id: contentSlot

                x: 24
                width: parent.width - 48
                sourceComponent: tile.content
            }
        }
    }
}
