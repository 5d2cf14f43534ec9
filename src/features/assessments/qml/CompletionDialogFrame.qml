// The full-screen layout both completion dialogs share: the name over "Complete", the picture
// between two white tabs with the completion mark, and the dialog's buttons at the bottom.
import QtQuick
import QtQuick.Controls
import Kest.Ui
import Kest.Components

Popup {
    id: dialog

    property string name
    property Component picture
    default property alias buttons: buttonColumn.data

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 375
    height: parent ? parent.height : 667
    modal: true
    // Has the keyboard while open: Escape is its way out on desktop.
    focus: true
    dim: false
    padding: 0
    closePolicy: Popup.NoAutoClose
    background: Rectangle {
        color: "white"
        Rectangle { anchors.fill: parent; color: Kest.look.colors.assessmentsLight }
    }

    onAboutToShow: Kest.navigator.dialogOpened(dialog)
    onClosed: Kest.navigator.dialogClosed(dialog)

    // The ids inside are needed, so this item is made with the control rather than deferred.
    contentItem: AccessibleItem { // qmllint disable deferred-property-id
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.name + " Complete"
        // Dismissed as by the back gesture.
        dismissible: true
        onDismissRequested: Kest.navigator.back()
        RoundedContainer {
            id: title

            anchors.horizontalCenter: parent.horizontalCenter
            y: 72
            width: Math.min(335, parent.width - 48)
            height: titleColumn.height + 48

            Column {
                id: titleColumn

                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 8

                KestText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "label_medium"
                    color: Kest.look.colors.kestBlack
                    text: dialog.name.toUpperCase()
                }
                KestText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "headline_medium"
                    color: Kest.look.colors.assessments
                    text: "Complete"
                }
            }
        }

        Item {
            id: pictureRow

            y: title.y + title.height + 100
            width: parent.width
            height: 273

            CompletionTab { x: -20; anchors.verticalCenter: parent.verticalCenter }
            CompletionTab { x: parent.width - 25; anchors.verticalCenter: parent.verticalCenter }

            RoundedContainer {
                id: frame

                anchors.horizontalCenter: parent.horizontalCenter
                width: 285
                height: 273
                radius: 20

                RoundedClip {
                    anchors.fill: parent
                    radius: 20

                    Loader { anchors.fill: parent; sourceComponent: dialog.picture }
                }
            }

            IconStatus {
                x: frame.x + frame.width - width / 2 - 8
                y: frame.y - height / 2 + 8
                isComplete: true
                size: 35
            }
        }

        Column {
            id: buttonColumn

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            spacing: 8
        }
    }
}
