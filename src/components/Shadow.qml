// A soft drop shadow for a rounded box: give it the box's geometry and put it under the box.
// The blur is a linear fall-off as wide as the blur's spread, from inside the box's edge to
// outside it, drawn once into a small image ("image://shadow") that is stretched along the
// box's straight edges; boxes of the same corners and blur share it.
import QtQuick
import Kest.Ui

Item {
    id: shadow

    property real radius: 0
    // The usual shadow by default; `light` gives the light one.
    property bool light: false
    property color color: light ? "#14000000" : "#29000000"
    property real offsetX: light ? 0 : 2
    property real offsetY: 3
    property real blur: 6
    // A host that hides drop shadows hides them all, unless the owner decides by a switch of its own.
    property bool hidden: Kest.look.colors.hideDropShadow

    // Half the width of the fall-off: a linear ramp with the spread of the blur's Gaussian.
    // Rounded to what the image is drawn with.
    readonly property real spread: blur > 0 ? Math.round((blur * 0.57735 + 0.5) * 173.2) / 100 : 0
    readonly property int margin: Math.ceil(spread)
    // The image and its stretchable borders. Each is worked out from the current size itself
    // (through the functions below, never through another binding's result), so that none can see
    // a size half updated. Along a side long enough for two corners, the image's box is just that
    // long and its middle pixel is stretched; a shorter side is drawn as it is.
    readonly property string patchSource: drawn()
        ? "image://shadow/%1x%2/%3/%4/%5".arg(boxSide(width)).arg(boxSide(height)).arg(corner().toFixed(1))
              .arg(spread.toFixed(2)).arg(color.toString().slice(1))
        : ""
    readonly property int patchLeft: drawn() && width >= side() ? margin + reach() : 0
    readonly property int patchTop: drawn() && height >= side() ? margin + reach() : 0

    function drawn(): bool { return visible && width > 0 && height > 0 }
    // The corners as drawn (no rounder than the box allows), to the tenth the image is asked for.
    function corner(): real { return Math.round(Math.min(radius, width / 2, height / 2) * 10) / 10 }
    function reach(): int { return Math.ceil(corner() + spread) }
    function side(): int { return 2 * reach() + 1 }
    function boxSide(length: real): int { return length >= side() ? side() : Math.max(1, Math.round(length)) }

    visible: !hidden && color.a > 0

    BorderImage {
        objectName: "shadowImage"

        x: shadow.offsetX - shadow.margin
        y: shadow.offsetY - shadow.margin
        width: shadow.width + 2 * shadow.margin
        height: shadow.height + 2 * shadow.margin
        border.left: shadow.patchLeft
        border.right: shadow.patchLeft
        border.top: shadow.patchTop
        border.bottom: shadow.patchTop
        source: shadow.patchSource
    }
}
