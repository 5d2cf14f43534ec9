// A column of KestExpansionPanelRadio panels with at most one open. A tap on a panel's header
// (when the panel allows it) first reports every other open panel as closing, then reports the
// tapped panel's new state.
import QtQuick
import Kest.Ui

Column {
    id: list

    property color iconColor: Kest.look.colors.iconsColor
    // The value of the open panel; null when none is open.
    property alias openValue: group.openValue

    signal expansionToggled(int index, bool isExpanded)

    width: parent ? parent.width : implicitWidth

    // The panels find it among the list's objects (see ExpansionPanel).
    ExpansionGroup {
        id: group

        iconColor: list.iconColor
        onExpansionToggled: (index, isExpanded) => list.expansionToggled(index, isExpanded)
    }
}
