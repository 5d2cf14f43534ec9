// The module's dialog frame: a white box with medium corners holding the content (scrolling when
// it is taller than the window allows), and a round close button overlapping its top edge. show() opens it over a dimmed page (a tap outside does
// not close it); `finished` reports the result it closed with. The close button emits
// `dismissed`, then closes the dialog with the result false unless `closesOnDismiss` is false
// (an owner that decides for itself what the close button does).
// The system back gesture closes it first (the navigator calls close()). Assistive technology
// finds it as a modal dialog named `title` whose "Dismiss" action does what the close button does.
import QtQuick
import QtQuick.Controls
import Kest.Ui

KestPopup {
    id: dialog

    property string title
    property bool closesOnDismiss: true
    property var result: undefined
    default property alias content: body.data

    signal finished(var result)
    signal dismissed()

    function show(): void { result = undefined; open() }
    function closeWith(value: var): void { result = value; close() }
    // What the close button does.
    function dismiss(): void {
        dialog.dismissed()
        if (dialog.closesOnDismiss)
            dialog.closeWith(false)
    }

    anchors.centerIn: parent
    width: parent ? parent.width - 80 : 300
    dim: true
    closePolicy: Popup.NoAutoClose
    background: Item {}

    Overlay.modal: Rectangle { color: "#8A000000" }

    onClosed: dialog.finished(dialog.result)

    // The ids inside are needed, so this item is made with the control rather than deferred.
    contentItem: AccessibleItem { // qmllint disable deferred-property-id
        implicitHeight: box.y + box.height
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title
        dismissible: true
        onDismissRequested: dialog.dismiss()

        Rectangle {
            id: box

            y: 16
            width: parent.width
            // As high as the content, but within the window: a taller content scrolls.
            height: Math.min(body.implicitHeight + 64,
                             (dialog.parent ? dialog.parent.height : Infinity) - 2 * 16 - y)
            radius: Corners.medium
            color: "white"

            Flickable {
                x: 16
                y: 32
                width: parent.width - 32
                height: parent.height - 64
                contentHeight: body.implicitHeight
                interactive: contentHeight > height
                clip: interactive
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: body

                    width: parent.width
                }
            }
        }

        RoundedButton {
            objectName: "dialogCloseButton"
            Accessible.name: "Close"
            anchors.right: parent.right
            anchors.rightMargin: 24
            asset: "icon_close.svg"
            foregroundColor: Kest.look.colors.iconsColor
            onTapped: dialog.dismiss()
        }
    }
}
