// One pass of a Gaussian blur of `source` (a layer) along one axis; `sigma` in pixels, at most 4.
import QtQuick

ShaderEffect {
    property var source
    property real sigma: 1
    property bool vertical: false
    readonly property vector2d texelStep: vertical ? Qt.vector2d(0, 1 / Math.max(1, height))
                                                   : Qt.vector2d(1 / Math.max(1, width), 0)

    fragmentShader: "qrc:/Kest/Components/shaders/gaussian.frag.qsb"
}
