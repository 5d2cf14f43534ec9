// A picture card of the directory: 260 x 220, white with small corners, the picture 200 x 200.
import QtQuick
import Kest.Components

Item {
    id: card

    // A PNG of the packaged assets.
    property string picture
    property color highlightColor

    signal tapped()

    Accessible.role: Accessible.Button
    function accessiblePressAction() { card.tapped() }

    implicitWidth: 260
    implicitHeight: 220

    Shadow {
        anchors.fill: parent
        radius: Corners.small
        offsetX: 0
    }

    Rectangle {
        anchors.fill: parent
        radius: Corners.small
        antialiasing: true
        color: "white"
    }

    TapSurface {
        anchors.fill: parent
        radius: Corners.small
        highlightColor: card.highlightColor
        onTapped: card.tapped()
    }

    RoundedImage {
        anchors.centerIn: parent
        width: 200
        height: 200
        radius: Corners.small
        source: card.picture === "" ? "" : "qrc:/Kest/Components/assets/" + card.picture
        mipmap: true
    }
}
