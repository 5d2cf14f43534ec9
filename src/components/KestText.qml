// A text in one of the module's text roles, at the role's size times the user's text scale; by
// default in the theme's body colour. It wraps at words; a word longer than its line (a headline
// at a large text scale on a small phone) makes the whole text smaller, as far as the role's
// normal size, rather than break inside the word. A text on one line keeps its size (and may be
// given an ellipsis) unless it asks to fit.
import QtQuick
import Kest.Ui

Text {
    property string role: "body_medium"
    readonly property var textStyle: Kest.look.text[role]
    readonly property real roleSize: textStyle && textStyle.size !== null ? textStyle.size : 14

    color: Kest.look.colors.kestBlack
    wrapMode: Text.WordWrap
    fontSizeMode: wrapMode === Text.NoWrap ? Text.FixedSize : Text.HorizontalFit
    minimumPixelSize: Math.min(roleSize, font.pixelSize)
    font.family: textStyle && textStyle.family !== "" ? textStyle.family : Qt.application.font.family
    font.weight: textStyle ? textStyle.weight : Font.Normal
    font.pixelSize: roleSize * Kest.look.textScale
}
