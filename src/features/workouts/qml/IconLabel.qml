// An icon and, 8 to its right, a label in the large or medium body text. Given a width, the label
// wraps within it.
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    id: iconLabel

    property string asset
    property string label
    property real iconSize: 24
    property bool useTextStyleBodyLarge: false
    // The most it may be given, where its width follows its own size: its label is fitted to
    // that; otherwise to the width it is given.
    property real maximumWidth: Infinity
    // Whether its label is drawn smaller to fit: it then takes all of `maximumWidth`.
    readonly property bool fitted: text.font.pixelSize < text.scaledSize

    implicitWidth: iconSize + 8 + text.implicitWidth
    implicitHeight: Math.max(iconSize, text.height)

    AssetIcon {
        anchors.verticalCenter: parent.verticalCenter
        width: iconLabel.iconSize
        height: iconLabel.iconSize
        path: iconLabel.asset
    }

    FittedText {
        id: text

        anchors.verticalCenter: parent.verticalCenter
        x: iconLabel.iconSize + 8
        width: Math.max(0, iconLabel.width - x)
        fitWidth: (isFinite(iconLabel.maximumWidth) ? iconLabel.maximumWidth : iconLabel.width) - x
        role: iconLabel.useTextStyleBodyLarge ? "body_large" : "body_medium"
        text: iconLabel.label
    }
}
