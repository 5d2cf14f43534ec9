// The rounded-corner cut as a shader: `source` (a picture, or a layer of items) drawn on
// `sourceRect` of this box, given as fractions of its size, and cut to circular corners of
// `radius`, antialiased. Only for renderers with shaders (see `Corners.shaded`).
import QtQuick

ShaderEffect {
    property var source
    property real radius: Corners.small
    property rect sourceRect: Qt.rect(0, 0, 1, 1)
    readonly property size boxSize: Qt.size(width, height)

    fragmentShader: "qrc:/Kest/Components/shaders/rounded.frag.qsb"
}
