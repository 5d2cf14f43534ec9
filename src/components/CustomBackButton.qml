// Goes back when the page stack can, otherwise leaves the module.
import QtQuick
import Kest.Ui

RoundedButton {
    objectName: "backButton"
    Accessible.name: "Back"
    asset: "icon_arrow_back.svg"
    foregroundColor: Kest.look.colors.iconsColor
    onTapped: Kest.navigator.goBackOrExit()
}
