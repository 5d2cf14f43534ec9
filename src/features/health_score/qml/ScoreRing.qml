// A circular progress ring: the filled part from the top, clockwise, over a faint full circle.
import QtQuick
import QtQuick.Shapes

Item {
    id: ring

    // 0 to 1; values outside are drawn clamped.
    property real progress: 0
    property real lineWidth: 36
    property color color: "black"
    readonly property real shownProgress: Math.max(0, Math.min(1, progress))
    property real animatedProgress: shownProgress

    Behavior on animatedProgress { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: "transparent"
            strokeColor: Qt.rgba(ring.color.r, ring.color.g, ring.color.b, 0.1)
            strokeWidth: ring.lineWidth
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: (ring.width - ring.lineWidth) / 2; radiusY: (ring.height - ring.lineWidth) / 2
                startAngle: -90; sweepAngle: 360
            }
        }

        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.color
            strokeWidth: ring.lineWidth
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: (ring.width - ring.lineWidth) / 2; radiusY: (ring.height - ring.lineWidth) / 2
                startAngle: -90; sweepAngle: 360 * ring.animatedProgress
            }
        }
    }
}
