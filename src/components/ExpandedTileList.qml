// ExpandedTiles, one controller each (made once, for the item count at creation), keeping at most
// `maxOpened` tiles open: opening one more by a tap collapses the one opened longest ago.
// The delegate is an ExpandedTile that receives `index` and its controller as `modelData`.
import QtQuick
import Kest.Ui

Column {
    id: list

    property int itemCount: 0
    property Component delegate
    property int maxOpened: 1
    // The list is always as tall as its tiles; the page around it scrolls.
    property bool shrinkWrap: true
    readonly property ExpandedTileGroup group: ExpandedTileGroup { maxOpened: list.maxOpened }

    width: parent ? parent.width : implicitWidth

    Component.onCompleted: group.makeControllers(itemCount)

    Repeater {
        model: list.group.controllers
        delegate: list.delegate
        onItemAdded: (index, item) => item.tapped.connect(() => list.group.tapped(index))
    }
}
