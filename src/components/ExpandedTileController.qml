// Whether one ExpandedTile is open (not at first); every change notifies.
import QtQml

QtObject {
    property bool expanded: false

    function toggle() { expanded = !expanded }
    function collapse() { expanded = false }
}
