// A column of KestExpansionPanelRadio panels with at most one open. A tap on a panel's header
// (when the panel allows it) first reports every other open panel as closing, then reports the
// tapped panel's new state.
import QtQuick
import Kest.Ui

Column {
    id: list

    property color iconColor: Kest.look.colors.iconsColor
    // The value of the open panel; null when none is open.
    property var openValue: null
    // The panels top to bottom. Their order among `children` can change unannounced (a Repeater
    // that makes its panels between frames restacks each one after adding it); the column's
    // layout follows it, so their positions tell the order.
    readonly property var panels: Array.from(children)
        .filter(child => child instanceof KestExpansionPanelRadio)
        .sort((a, b) => a.y - b.y)

    signal expansionToggled(int index, bool isExpanded)

    function panelTapped(panel: var): void {
        const index = panels.indexOf(panel)
        const wasExpanded = panel.expanded
        panels.forEach((other, i) => { if (i !== index && other.expanded) expansionToggled(i, false) })
        openValue = wasExpanded ? null : panel.value
        expansionToggled(index, !wasExpanded)
    }

    width: parent ? parent.width : implicitWidth
}
