// A turning arc: the circular progress indicator of the assessment pages.
import QtQuick
import QtQuick.Shapes

Item {
    id: ring

    property color color: "black"
    property real lineWidth: 4

    implicitWidth: 36
    implicitHeight: 36

    Shape {
        anchors.fill: parent
        RotationAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite; running: ring.visible }

        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.color
            strokeWidth: ring.lineWidth
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: (ring.width - ring.lineWidth) / 2; radiusY: (ring.height - ring.lineWidth) / 2
                startAngle: -90; sweepAngle: 270
            }
        }
    }
}
