// A white round button holding a picture: a packaged SVG icon tinted in `foregroundColor`, or a
// picture of the caller's own given as its content.
import QtQuick
import Kest.Ui

AccessibleItem {
    id: button

    property string asset
    property color foregroundColor: "#FF172957"
    property real size: 35
    property real padding: 8
    // The button's own shadow switch: it draws the light shadow unless this is set.
    property bool hideShadow: false
    property alias doubleTapEnabled: surface.doubleTapEnabled
    // What a double tap does, as assistive technology offers it beside the press.
    property string doubleTapName
    default property alias content: face.data

    signal tapped()
    signal doubleTapped()

    Accessible.role: Accessible.Button
    function accessiblePressAction() { if (button.enabled) button.tapped() }
    secondAction: doubleTapEnabled ? doubleTapName : ""
    onSecondActionRequested: button.doubleTapped()

    implicitWidth: size
    implicitHeight: size

    Shadow {
        anchors.fill: parent
        radius: width / 2
        light: true
        hidden: button.hideShadow
    }

    Rectangle {
        id: face

        anchors.fill: parent
        radius: width / 2
        color: "white"
        antialiasing: true

        TapSurface {
            id: surface

            anchors.fill: parent
            radius: width / 2
            onTapped: button.tapped()
            onDoubleTapped: button.doubleTapped()
        }

        TintedIcon {
            anchors.fill: parent
            anchors.margins: button.padding
            visible: button.asset !== ""
            asset: button.asset
            color: button.foregroundColor
        }
    }
}
