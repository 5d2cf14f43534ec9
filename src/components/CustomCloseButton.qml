// Leaves the module, wherever it is.
import QtQuick
import Kest.Ui

RoundedButton {
    objectName: "closeButton"
    Accessible.name: "Close"
    asset: "icon_close.svg"
    foregroundColor: Kest.look.colors.iconsColor
    onTapped: Kest.navigator.exit()
}
