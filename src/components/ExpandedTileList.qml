// ExpandedTiles, one controller each (made once, for the item count at creation), keeping at most
// `maxOpened` tiles open: opening one more by a tap collapses the one opened longest ago.
// The delegate is an ExpandedTile that receives `index` and its controller as `modelData`.
import QtQuick

Column {
    id: list

    property int itemCount: 0
    property Component delegate
    property int maxOpened: 1
    // The list is always as tall as its tiles; the page around it scrolls.
    property bool shrinkWrap: true
    property var controllers: []
    // Indexes of the tiles opened by taps, oldest first.
    property var opened: []

    function tileTapped(index: int): void {
        const others = opened.filter(i => i !== index)
        if (controllers[index].expanded) {
            while (others.length >= maxOpened)
                controllers[others.shift()].collapse()
            others.push(index)
        }
        opened = others
    }

    width: parent ? parent.width : implicitWidth

    Component.onCompleted: controllers = Array.from({ length: itemCount }, () => controllerFactory.createObject(list))

    Component {
        id: controllerFactory

        ExpandedTileController {}
    }

    Repeater {
        model: list.controllers
        delegate: list.delegate
        onItemAdded: (index, item) => item.tapped.connect(() => list.tileTapped(index))
    }
}
