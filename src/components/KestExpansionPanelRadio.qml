// One panel of a KestExpansionPanelList: a card with a header (at least 48 high) and the expand
// mark, and a body that cross-fades in while the panel is open. The panel is open when its
// `value` is the list's open value (see ExpansionPanel). Content can read `expanded`.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui

ExpansionPanel {
    id: panel

    property Component header
    property Component body
    property bool canTapOnHeader: false
    property color backgroundColor: "white"
    property real elevation: 2

    // A gap of 16 separates the open panel from its neighbours.
    property real gapAbove: expanded && panelIndex > 0 ? 16 : 0
    property real gapBelow: expanded && panelIndex < panelCount - 1 ? 16 : 0

    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: panel.expanded
    function accessiblePressAction() { if (panel.canTapOnHeader && panel.group) panel.group.tap(panel) }

    width: parent ? parent.width : implicitWidth
    implicitWidth: 300
    implicitHeight: card.y + card.height + gapBelow

    Behavior on gapAbove { NumberAnimation { duration: 200 } }
    Behavior on gapBelow { NumberAnimation { duration: 200 } }

    Shadow {
        anchors.fill: card
        radius: Corners.small
        visible: panel.elevation > 0 && !hidden
        offsetX: 0
        offsetY: panel.elevation / 2
        blur: panel.elevation * 2
    }

    Rectangle {
        id: card

        y: panel.gapAbove
        width: parent.width
        height: headerRow.height + bodySlot.height
        radius: Corners.small
        antialiasing: true
        color: panel.backgroundColor

        Item {
            id: headerRow

            width: parent.width
            height: Math.max(48, headerSlot.height, expandIcon.height)

            TapSurface {
                objectName: "panelHeader"
                anchors.fill: parent
                radius: Corners.small
                enabled: panel.canTapOnHeader
                onTapped: if (panel.group) panel.group.tap(panel)
            }

            BoundLoader {
                id: headerSlot

                width: parent.width - expandIcon.width
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: panel.header
            }

            KestExpandIcon {
                id: expandIcon

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                isExpanded: panel.expanded
                color: panel.group ? panel.group.iconColor : "#FF172957"
            }
        }

        Item {
            id: bodySlot

            y: headerRow.height
            width: parent.width
            height: panel.expanded ? bodyLoader.height : 0
            opacity: panel.expanded ? 1 : 0
            visible: height > 0
            clip: true

            Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
            Behavior on opacity { NumberAnimation { duration: 200 } }

            BoundLoader {
                id: bodyLoader

                width: parent.width
                sourceComponent: panel.body
            }
        }
    }
}
