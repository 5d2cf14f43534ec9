// One of the module's packaged SVG icons drawn in a single colour.
import QtQuick
import Kest.Ui

Image {
    // The file name under the packaged assets, such as "icon_close.svg".
    property string asset
    property color color: Kest.look.colors.iconsColor

    source: asset === "" ? "" : "image://tinted/" + String(color).substring(1) + "/Kest/Components/assets/" + asset
    // Qt.size gives a QSizeF, which the engine rounds into sourceSize's QSize; the linter does not
    // know that conversion. One binding keeps a resize to one new rendering of the picture.
    sourceSize: Qt.size(Math.max(1, Math.ceil(width)), Math.max(1, Math.ceil(height))) // qmllint disable type compiler
    fillMode: Image.PreserveAspectFit
    smooth: true
}
