// Places an item its owner was given (an app bar, a bottom bar, an action button) as its only
// child; `fillWidth`: at the slot's width. The slot takes the item's size otherwise.
import QtQuick

Item {
    id: slot

    property Item item
    property bool fillWidth: false

    implicitWidth: item ? item.width : 0
    implicitHeight: item ? item.height : 0

    onItemChanged: {
        if (!item)
            return
        item.parent = slot
        if (fillWidth)
            item.width = Qt.binding(() => slot.width)
    }
}
