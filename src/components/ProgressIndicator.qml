// The circular progress indicator without a value: a turning three-quarter arc. Its colour is the
// look's primary colour unless given; it turns only while shown.
import QtQuick
import QtQuick.Shapes
import Kest.Ui

Item {
    id: ring

    property color color: Kest.look.primaryColor
    property real lineWidth: 4

    objectName: "progressIndicator"
    implicitWidth: 36
    implicitHeight: 36

    Shape {
        anchors.fill: parent

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1333
            loops: Animation.Infinite
            running: ring.visible
        }

        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.color
            strokeWidth: ring.lineWidth
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.lineWidth) / 2
                radiusY: (ring.height - ring.lineWidth) / 2
                startAngle: -90
                sweepAngle: 270
            }
        }
    }
}
