// A loading placeholder's surface: the PlaceholderBlocks that name it as their `shimmer` are drawn
// in #E0E0E0 with a lighter band (#F5F5F5) sweeping across them from left to right.
import QtQuick

Item {
    id: shimmer

    readonly property color baseColor: "#FFE0E0E0"
    readonly property color highlightColor: "#FFF5F5F5"
    // How far the band has travelled, 0 to 1; it sweeps once every 1.5 s.
    property real progress
    readonly property real bandHalfWidth: Math.max(60, width / 4)
    readonly property real bandCentre: -bandHalfWidth + progress * (width + 2 * bandHalfWidth)

    // Where `item` starts across the shimmer, read again on every frame of the sweep (so that a
    // binding on it follows layout changes).
    function startOf(item: Item): real {
        progress
        return item.mapToItem(shimmer, 0, 0).x
    }

    // The colour at `x` in this item's coordinates.
    function colorAt(x: real): color {
        const strength = Math.max(0, 1 - Math.abs(x - bandCentre) / bandHalfWidth)
        return Qt.tint(baseColor, Qt.rgba(highlightColor.r, highlightColor.g, highlightColor.b, strength))
    }

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 1500
        loops: Animation.Infinite
        running: shimmer.visible
    }
}
