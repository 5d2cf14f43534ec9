// A text with the module's soft text shadow (black at alpha 41, offset down by `shadowOffset`,
// blurred by `shadowBlur`, twice the offset unless given), unless the host hides shadows.
// The shadow is drawn once per text, font, size and colour into an image ("image://textshadow",
// laid out as this text is and blurred by a Gaussian across and then down) that is shown under
// the text: nothing is blurred while the page is drawn. The shadow follows the text's wrapping,
// alignment, line limit and elision; line heights other than the font's own are not carried.
import QtQuick
import QtQuick.Window
import Kest.Ui

FittedText {
    id: label

    property real shadowOffset: 1
    property real shadowBlur: 2 * shadowOffset

    Image {
        id: shadow

        // The deviation of the blur, as the blur radius is read by the module's designs.
        readonly property real sigma: label.shadowBlur > 0 ? Math.min(label.shadowBlur * 0.57735 + 0.5, 4) : 0
        // Room around the text for the blur to fade out in.
        readonly property int margin: Math.ceil(3 * sigma)

        objectName: "textShadow"  // drawn, but not a text of its own for those who read the page
        x: -margin
        y: label.shadowOffset - margin
        z: -1
        // The image's own size: whole pixels, the text's box at the margin.
        width: Math.ceil(label.width) + 2 * margin
        height: Math.ceil(label.height) + 2 * margin
        visible: !Kest.look.colors.hideDropShadow
        source: {
            if (!visible || !(label.width > 0) || !(label.height > 0) || label.text === "")
                return ""
            var f = label.font
            // A text as wide as its longest line is not wrapped (as Qt Quick lays it out), whatever
            // the rounding of its width.
            var wrap = label.width >= label.implicitWidth ? Text.NoWrap : label.wrapMode
            var lines = label.maximumLineCount === 2147483647 ? 0 : label.maximumLineCount
            // Drawn at the screen's own pixels.
            return "image://textshadow/" + (Math.ceil(label.width * 100) / 100) + "x" + (Math.ceil(label.height * 100) / 100)
                + "/" + Screen.devicePixelRatio + "/" + sigma.toFixed(4) + "/29000000/" + f.pixelSize + "/" + f.weight + "/" + (f.italic ? 1 : 0)
                + "/" + wrap + "/" + label.horizontalAlignment + "/" + label.verticalAlignment + "/" + lines
                + "/" + label.elide + "/" + encodeURIComponent(f.family) + "/" + encodeURIComponent(label.text)
        }
    }
}
