// A text that wraps at words and is drawn smaller, down to its role's own size, where its longest
// word would not fit its line at the role's size times the text scale (a headline at a large text
// scale on a small phone). Only a text given a width narrower than its own is fitted; one whose
// width follows its own size sets `fitWords` false.
import QtQuick
import Kest.Ui

KestText {
    id: label

    property bool fitWords: true

    readonly property real scaledSize: roleSize * Kest.look.textScale
    // The words and lines as drawn: styled text's tags are neither.
    readonly property string plainText: text.replace(/<[^>]*>/g, " ")
    // The widest word, and the widest line unwrapped, at the scaled size.
    readonly property real widestWord: widest(plainText.split(/\s+/))
    readonly property real widestLine: widest(plainText.split("\n"))

    function widest(pieces) {
        let most = 0
        for (const piece of pieces)
            most = Math.max(most, metrics.advanceWidth(piece))
        return most
    }

    font.pixelSize: fitWords && width > 0 && widestLine > width + 0.5 && widestWord > width
                    ? Math.max(roleSize, Math.floor(scaledSize * width / widestWord)) : scaledSize

    FontMetrics {
        id: metrics

        font.family: label.textStyle && label.textStyle.family !== "" ? label.textStyle.family : Qt.application.font.family
        font.weight: label.textStyle ? label.textStyle.weight : Font.Normal
        font.pixelSize: label.scaledSize
    }
}
