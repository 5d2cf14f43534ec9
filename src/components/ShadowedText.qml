// A text with the module's soft text shadow (black at alpha 41, offset down by `shadowOffset`,
// blurred by `shadowBlur`, twice the offset unless given), unless the host hides shadows.
// The shadow is a copy of the text drawn into a layer and blurred across and then down; each
// layer is redrawn only when the text changes. Without shaders (the software renderer) the copy
// is drawn unblurred.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui

FittedText {
    id: label

    property real shadowOffset: 1
    property real shadowBlur: 2 * shadowOffset

    Item {
        id: shadow

        // The deviation of the blur, as the blur radius is read by the module's designs.
        readonly property real sigma: label.shadowBlur > 0 ? label.shadowBlur * 0.57735 + 0.5 : 0
        readonly property bool blurred: sigma > 0 && GraphicsInfo.api !== GraphicsInfo.Software
        // Room around the text for the blur to fade out in.
        readonly property int margin: blurred ? Math.ceil(3 * Math.min(sigma, 4)) : 0

        objectName: "textShadow"  // drawn, but not a text of its own for those who read the page
        x: -margin
        y: label.shadowOffset - margin
        z: -1
        width: label.width + 2 * margin
        height: label.height + 2 * margin
        visible: !Kest.look.colors.hideDropShadow
        layer.enabled: blurred
        layer.effect: GaussianPass { sigma: Math.min(shadow.sigma, 4); vertical: true } // qmllint disable unqualified

        Item {
            anchors.fill: parent
            layer.enabled: shadow.blurred
            layer.effect: GaussianPass { sigma: Math.min(shadow.sigma, 4) } // qmllint disable unqualified

            Text {
                x: shadow.margin
                y: shadow.margin
                width: label.width
                height: label.height
                text: label.text
                font: label.font
                color: "#29000000"
                wrapMode: label.wrapMode
                fontSizeMode: label.fontSizeMode
                minimumPixelSize: label.minimumPixelSize
                horizontalAlignment: label.horizontalAlignment
                verticalAlignment: label.verticalAlignment
                maximumLineCount: label.maximumLineCount
                elide: label.elide
                lineHeight: label.lineHeight
                lineHeightMode: label.lineHeightMode
            }
        }
    }
}
