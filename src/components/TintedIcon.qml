// One of the module's packaged SVG icons drawn in a single colour.
import QtQuick
import Kest.Ui

Image {
    // The file name under the packaged assets, such as "icon_close.svg".
    property string asset
    property color color: Kest.look.colors.iconsColor

    source: asset === "" ? "" : "image://tinted/" + String(color).substring(1) + "/Kest/Components/assets/" + asset
    // Drawn at the icon's own size, in whole pixels.
    sourceSize.width: Math.max(1, Math.ceil(width))
    sourceSize.height: Math.max(1, Math.ceil(height))
    fillMode: Image.PreserveAspectFit
    smooth: true
}
