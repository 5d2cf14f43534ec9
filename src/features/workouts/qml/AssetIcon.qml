// A packaged icon named by its asset path as the records give it ("assets/clock_icon.svg"),
// tinted in the theme's icon colour unless told otherwise.
import QtQuick
import Kest.Components

TintedIcon {
    property string path

    asset: path.startsWith("assets/") ? path.substring("assets/".length) : path
}
