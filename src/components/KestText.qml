// A text in one of the module's text roles, at the role's size times the user's text scale; by
// default in the theme's body colour. It wraps at words, and a word longer than its line wraps
// where it must rather than run out (`FittedText` draws such a text smaller instead).
import QtQuick
import Kest.Ui

Text {
    property string role: "body_medium"
    readonly property var textStyle: Kest.look.text[role]
    // The role's own size, before the text scale.
    readonly property real roleSize: textStyle && textStyle.size !== null ? textStyle.size : 14

    color: Kest.look.colors.kestBlack
    wrapMode: Text.Wrap
    minimumPixelSize: Math.min(roleSize, font.pixelSize)
    font.family: textStyle && textStyle.family !== "" ? textStyle.family : Qt.application.font.family
    font.weight: textStyle ? textStyle.weight : Font.Normal
    font.pixelSize: roleSize * Kest.look.textScale
}
