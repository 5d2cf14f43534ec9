// The base of every dialog and sheet: a modal popup over the window that has the keyboard while
// open (Escape is its way out on desktop) and announces itself to the navigator, so that the
// system back gesture closes it first and the pages underneath leave the accessibility tree.
import QtQuick
import QtQuick.Controls
import Kest.Ui

Popup {
    id: popup

    parent: Overlay.overlay
    modal: true
    focus: true
    padding: 0

    onAboutToShow: Kest.navigator.dialogOpened(popup)
    onClosed: Kest.navigator.dialogClosed(popup)
}
