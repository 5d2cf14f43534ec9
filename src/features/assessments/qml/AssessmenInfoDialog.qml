// The information sheet of an assessment: its video with sound and its cues, from the bottom.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import QtQuick.Controls
import Kest.Ui
import Kest.Components
import Kest.Media

Popup {
    id: sheet

    property var assessment: null
    readonly property bool tall: parent ? parent.height >= 670 : true

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 375
    modal: true
    dim: true
    padding: 0
    // Kept within the window: without margins the popup keeps its place when the window gets
    // lower under it, and its foot runs out of the window.
    margins: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    background: Item {}

    Overlay.modal: Rectangle { color: "#8A000000" }

    onAboutToShow: Kest.navigator.dialogOpened(sheet)
    onClosed: Kest.navigator.dialogClosed(sheet)

    // The sheet slides in and out by a shift of its content, so that its place stays bound to
    // the window's foot whatever the window's size.
    enter: Transition { NumberAnimation { target: slide; property: "y"; from: sheet.height; to: 0; duration: 250; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { target: slide; property: "y"; from: 0; to: sheet.height; duration: 200 } }

    // The ids inside are needed, so this item is made with the control rather than deferred.
    contentItem: Item { // qmllint disable deferred-property-id
        implicitHeight: column.height
        transform: Translate { id: slide }

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "white"

            Rectangle { anchors.fill: parent; anchors.topMargin: 20; color: "white" }
        }

        Column {
            id: column

            x: 24
            width: parent.width - 48

            Item {
                width: parent.width
                height: 17.5

                Rectangle { anchors.centerIn: parent; width: 48; height: 1.5; color: "#FFBDBDBD" }
            }

            Item {
                width: parent.width
                height: sheet.tall ? 300 : 200

                Loader {
                    anchors.centerIn: parent
                    width: parent.height
                    height: parent.height
                    // The clip plays only while the sheet is open.
                    active: sheet.visible && sheet.assessment !== null
                    sourceComponent: CachedVideoPlayer { url: sheet.assessment.assessment_video } // qmllint disable unqualified
                }
            }

            Flickable {
                width: parent.width
                height: sheet.tall ? 250 : 200
                contentHeight: cues.height + 16
                clip: true

                InstructionsList {
                    id: cues

                    y: 16
                    width: parent.width
                    instructions: sheet.assessment ? sheet.assessment.cues : []
                    indicatorColor: Kest.look.colors.assessments
                }
            }

            PoweredByBottom { width: parent.width; backgroundColor: "white"; showShadow: false }
        }

        RoundedButton {
            objectName: "infoSheetClose"
            Accessible.name: "Close"
            anchors.right: parent.right
            anchors.rightMargin: 32
            y: -16  // its top 16 above the sheet's edge
            visible: Kest.look.colors.showAssessmentPreviewCloseIcon
            asset: "icon_close.svg"
            foregroundColor: Kest.look.colors.iconsColor
            onTapped: sheet.close()
        }
    }
}
