// What a scrolling area offers assistive technology: the scroll up and scroll down actions (a
// page at a time, less a little so that a row cut at the edge is read again), and bringing into
// view whatever inside it takes the focus, as a screen reader focuses a row beyond the window
// (see FlickableScroller). Put one inside the area: `AccessibleScrolling { flickable: list }`;
// give the area its own accessible role and name.
import QtQuick
import Kest.Ui

FlickableScroller {
    id: scrolling

    readonly property Connections actions: Connections {
        target: scrolling.flickable ? scrolling.flickable.Accessible : null
        function onScrollDownAction() { scrolling.scrollBy(0.8) }
        function onScrollUpAction() { scrolling.scrollBy(-0.8) }
    }
}
