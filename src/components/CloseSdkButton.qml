// A plain white close icon that leaves the module; for hosts' pages on dark backgrounds.
import QtQuick
import Kest.Ui

Item {
    Accessible.role: Accessible.Button
    Accessible.name: "Close"
    function accessiblePressAction() { Kest.navigator.exit() }

    implicitWidth: 40
    implicitHeight: 40

    TintedIcon {
        anchors.centerIn: parent
        width: 20
        height: 20
        asset: "icon_close.svg"
        color: "white"
    }

    TapSurface {
        anchors.fill: parent
        radius: width / 2
        highlightColor: "#33FFFFFF"
        onTapped: Kest.navigator.exit()
    }
}
