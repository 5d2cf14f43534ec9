// The full-screen layout both completion dialogs share: the name over "Complete", the picture
// between two white tabs with the completion mark, and the dialog's buttons at the bottom.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kest.Ui
import Kest.Components

KestPopup {
    id: dialog

    property string name
    property Component picture
    default property alias buttons: buttonColumn.data

    x: 0
    y: 0
    width: parent ? parent.width : 375
    height: parent ? parent.height : 667
    dim: false
    closePolicy: Popup.NoAutoClose
    background: Rectangle {
        color: "white"
        Rectangle { anchors.fill: parent; color: Kest.look.colors.assessmentsLight }
    }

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

        // 100 below the title, the picture 285 x 273 between the tabs. Where the page has no
        // room for them above the buttons (a small phone), the gap shrinks to 24 and then the
        // picture, as it does where the tabs would be under it (8 clear of each).
        Item {
            id: pictureRow

            readonly property real room: buttonColumn.y - 16 - (title.y + title.height)
            readonly property real gap: Math.max(24, Math.min(100, room - 273))

            y: title.y + title.height + gap
            width: parent.width
            height: Math.max(0, Math.min(273, room - gap, (width - 2 * (25 + 8)) * 273 / 285))

            CompletionTab { x: -20; height: pictureRow.height - 8; anchors.verticalCenter: parent.verticalCenter }
            CompletionTab { x: parent.width - 25; height: pictureRow.height - 8; anchors.verticalCenter: parent.verticalCenter }

            RoundedContainer {
                id: frame

                anchors.horizontalCenter: parent.horizontalCenter
                width: height * 285 / 273
                height: parent.height
                radius: 20

                RoundedClip {
                    anchors.fill: parent
                    radius: 20

                    BoundLoader { anchors.fill: parent; sourceComponent: dialog.picture }
                }
            }

            IconStatus {
                // A mark on the picture's corner, over it by design.
                readonly property bool badge: true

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
