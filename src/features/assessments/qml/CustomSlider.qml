// The answer slider: one handle moving in whole steps, set by dragging or by tapping the track.
// Colours come from the host's slider colours, each with its own fallback.
// Assistive technology reads its range, its value and `valueText` (what the value means); a value
// it sets, or a step it asks for, is answered as a drag to that value.
import QtQuick
import QtQuick.Shapes
import QtQuick.Controls
import Kest.Ui
import Kest.Components

Slider {
    id: slider

    // The handle position, as a list of one value.
    property list<real> values: [0]
    property real min: 0
    property real max: 1
    // What the current value means, as a screen reader says it.
    property string valueText
    // The range as the accessibility value interface reads it.
    readonly property real minimumValue: from
    readonly property real maximumValue: to

    readonly property color fillColor: Kest.look.colors.sliderInputColor || Kest.look.colors.assessments
    readonly property color trackColor: Kest.look.colors.sliderInputBackgroundColor || "#FFF6E0A6"
    readonly property color handleColor: Kest.look.colors.sliderInputIconColor || Kest.look.colors.assessments

    signal dragging(real position)
    signal dragCompleted(real position)

    Accessible.role: Accessible.Slider
    Accessible.name: "Answer"
    Accessible.description: valueText
    function accessibleIncreaseAction() { slider.increase() }
    function accessibleDecreaseAction() { slider.decrease() }

    from: min
    to: max
    value: values.length > 0 ? values[0] : min
    stepSize: 1
    snapMode: Slider.SnapAlways
    live: true
    implicitWidth: 300
    implicitHeight: 48
    padding: 0
    leftPadding: 20
    rightPadding: 20

    onMoved: slider.dragging(slider.value)
    onPressedChanged: if (!pressed) slider.dragCompleted(slider.value)
    // A value set from outside a drag and not by `values` (assistive technology sets it, or steps
    // it) is a drag to that value.
    onValueChanged: {
        if (pressed || value === (values.length > 0 ? values[0] : min))
            return
        slider.dragging(slider.value)
        slider.dragCompleted(slider.value)
    }

    // The ids inside are needed, so this item is made with the control rather than deferred.
    background: Item { // qmllint disable deferred-property-id
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: 24

        Shadow { anchors.fill: parent; radius: height / 2; offsetX: 0; offsetY: 3; blur: 6 }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: slider.enabled ? slider.trackColor : "#FFE5E5E5"
        }

        // The active part: a capsule shaded from the track colour at its bottom left to the fill
        // colour at its top right (multisampled for smooth ends).
        Shape {
            id: active

            readonly property real radius: height / 2
            readonly property color from: slider.enabled ? slider.trackColor : "#FFB5B5B5"
            readonly property color to: slider.enabled ? slider.fillColor : "#FFB5B5B5"

            width: Math.max(height, slider.visualPosition * parent.width)
            height: parent.height
            visible: slider.visualPosition > 0
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    x1: 0
                    y1: active.height
                    x2: active.width
                    y2: 0
                    GradientStop { position: 0; color: active.from }
                    GradientStop { position: 1; color: active.to }
                }
                startX: active.radius
                startY: 0
                PathLine { x: active.width - active.radius; y: 0 }
                PathArc { x: active.width - active.radius; y: active.height; radiusX: active.radius; radiusY: active.radius }
                PathLine { x: active.radius; y: active.height }
                PathArc { x: active.radius; y: 0; radiusX: active.radius; radiusY: active.radius }
            }
        }
    }

    handle: Item {
        x: slider.leftPadding + slider.visualPosition * slider.availableWidth - width / 2
        y: (slider.height - height) / 2
        width: 40
        height: 40

        Shadow { anchors.fill: parent; radius: width / 2; offsetX: 0; offsetY: 3; blur: 6 }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            antialiasing: true
            color: slider.handleColor
        }

        Row {
            anchors.centerIn: parent
            scale: 0.7

            TintedIcon { width: 20; height: 20; asset: "icon_arrow_back.svg"; color: "white" }
            TintedIcon { width: 20; height: 20; asset: "icon_arrow_next.svg"; color: "white" }
        }
    }
}
