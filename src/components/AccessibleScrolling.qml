// What a scrolling area offers assistive technology: the scroll up and scroll down actions (a
// page at a time, less a little so that a row cut at the edge is read again), and bringing into
// view whatever inside it takes the focus, as a screen reader focuses a row beyond the window.
// Put one inside the area: `AccessibleScrolling { flickable: list }`; give the area its own
// accessible role and name.
import QtQuick

QtObject {
    id: scrolling

    property Flickable flickable: null

    readonly property real firstY: flickable ? flickable.originY : 0
    readonly property real lastY: flickable ? Math.max(firstY, flickable.originY + flickable.contentHeight - flickable.height) : 0

    function scrollTo(y: real) {
        flickable.contentY = Math.min(lastY, Math.max(firstY, y))
    }

    // Moves the content so that `item`, inside the area, lies within it.
    function reveal(item: Item) {
        const rect = item.mapToItem(flickable, 0, 0, item.width, item.height)
        if (rect.y + rect.height > flickable.height)
            scrollTo(flickable.contentY + rect.y + rect.height - flickable.height)
        else if (rect.y < 0)
            scrollTo(flickable.contentY + rect.y)
    }

    readonly property Connections actions: Connections {
        target: scrolling.flickable ? scrolling.flickable.Accessible : null
        function onScrollDownAction() { scrolling.scrollTo(scrolling.flickable.contentY + 0.8 * scrolling.flickable.height) }
        function onScrollUpAction() { scrolling.scrollTo(scrolling.flickable.contentY - 0.8 * scrolling.flickable.height) }
    }

    readonly property Connections focus: Connections {
        target: scrolling.flickable ? scrolling.flickable.Window.window : null
        function onActiveFocusItemChanged() {
            const focused = scrolling.flickable.Window.activeFocusItem
            for (let up = focused; up; up = up.parent) {
                if (up === scrolling.flickable) {
                    scrolling.reveal(focused)
                    return
                }
            }
        }
    }
}
