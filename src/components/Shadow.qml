// A soft drop shadow for a rounded box: give it the box's geometry and put it under the box.
// The blur is drawn as translucent rounded rectangles spreading from inside the edge to outside
// it (a linear fall-off as wide as the blur's spread), so every renderer can draw it.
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
    readonly property real spread: blur > 0 ? (blur * 0.57735 + 0.5) * 1.732 : 0
    readonly property int layers: Math.max(1, Math.ceil(spread / 0.75))

    visible: !hidden && color.a > 0

    Repeater {
        model: shadow.layers

        Rectangle {
            required property int index
            readonly property real grow: shadow.spread * ((2 * index + 1) / shadow.layers - 1)

            x: shadow.offsetX - grow
            y: shadow.offsetY - grow
            width: Math.max(0, shadow.width + 2 * grow)
            height: Math.max(0, shadow.height + 2 * grow)
            radius: Math.max(0, shadow.radius + grow)
            antialiasing: true
            // The layers together reach the shadow's own alpha where they all overlap.
            color: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b,
                           1 - Math.pow(1 - shadow.color.a, 1 / shadow.layers))
        }
    }
}
