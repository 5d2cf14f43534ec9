// A text that wraps at words and is drawn smaller, down to its role's own size, where its longest
// word would not fit its line at the role's size times the text scale (a headline at a large text
// scale on a small phone). Only a text given a width narrower than its own is fitted; one whose
// width follows its own size sets `fitWords` false.
import QtQuick
import Kest.Ui

KestText {
    id: label

    property bool fitWords: true
    // The width its words must fit: its own, unless its width follows its own size and the
    // item around it gives the most it may take.
    property real fitWidth: width

    readonly property real scaledSize: roleSize * Kest.look.textScale
    // The widest word, and the widest line unwrapped, at the scaled size (read again whenever the
    // measuring font changes); styled text's tags are neither drawn nor words.
    readonly property real widestWord: metrics.font.pixelSize > 0 ? ShownText.widestWord(text, metrics.font) : 0
    readonly property real widestLine: metrics.font.pixelSize > 0 ? ShownText.widestLine(text, metrics.font) : 0

    // Advances do not shrink quite in proportion with the size: a pixel less keeps clear of it.
    font.pixelSize: fitWords && fitWidth > 0 && widestLine > fitWidth + 0.5 && widestWord > fitWidth
                    ? Math.max(roleSize, Math.floor(scaledSize * fitWidth / widestWord) - 1) : scaledSize

    FontMetrics {
        id: metrics

        // As the label's (see KestText).
        font.family: label.textStyle.family !== "" ? label.textStyle.family : Application.font.family
        font.weight: label.textStyle.weight
        font.pixelSize: label.scaledSize
    }
}
