// A text in one of the module's text roles, at the role's size times the user's text scale; by
// default in the theme's body colour. It wraps at words, and a word longer than its line wraps
// where it must rather than run out (`FittedText` draws such a text smaller instead).
// Left-aligned unless told otherwise: a text left to align itself asks the platform's input
// method for the input direction while its text is empty, and on a Wayland compositor without a
// seat Qt's input method support crashes on that question. The module's texts are en-US.
// It is the module's one text that assistive technology reads: static text named with the words
// shown (capitals as displayed, markup left out), so a changing text changes its name.
import QtQuick
import Kest.Ui

Text {
    property string role: "body_medium"
    readonly property textStyle textStyle: Kest.look.textStyles[Kest.look.textRole(role)]
    // The role's own size, before the text scale.
    readonly property real roleSize: textStyle.size

    Accessible.role: Accessible.StaticText
    Accessible.name: {
        var words = textFormat === Text.PlainText ? text : ShownText.plain(text)
        return font.capitalization === Font.AllUppercase ? words.toUpperCase() : words
    }

    color: Kest.look.colors.kestBlack
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.Wrap
    minimumPixelSize: Math.min(roleSize, font.pixelSize)
    // No family of its own: the application's.
    font.family: textStyle.family !== "" ? textStyle.family : Application.font.family
    font.weight: textStyle.weight
    font.pixelSize: roleSize * Kest.look.textScale
}
