// A text with the module's soft text shadow (black at alpha 41), unless the host hides shadows.
import QtQuick
import Kest.Ui

KestText {
    id: label

    property real shadowOffset: 1

    Text {
        objectName: "textShadow"  // drawn, but not a text of its own for those who read the page
        x: 0
        y: label.shadowOffset
        z: -1
        width: label.width
        height: label.height
        visible: !Kest.look.colors.hideDropShadow
        text: label.text
        font: label.font
        color: "#29000000"
        wrapMode: label.wrapMode
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        maximumLineCount: label.maximumLineCount
        elide: label.elide
        lineHeight: label.lineHeight
        lineHeightMode: label.lineHeightMode
    }
}
