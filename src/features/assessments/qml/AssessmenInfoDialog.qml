// The information sheet of an assessment: its video with sound and its cues, from the bottom.
// Dragged down by its grab handle or its video it follows the finger, and closes when let go
// past a third of its height or flung down; otherwise it springs back.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Assessments

KestPopup {
    id: sheet

    property assessment assessment
    // How far the finger has pulled the sheet down.
    property real dragOffset: 0
    readonly property real closeDistance: height / 3
    // A finger lifted moving down at least this fast (pixels per second) flings the sheet shut.
    readonly property real flingSpeed: 300
    readonly property bool tall: parent ? parent.height >= 670 : true

    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 375
    dim: true
    // Kept within the window: without margins the popup keeps its place when the window gets
    // lower under it, and its foot runs out of the window.
    margins: 0
    // Closed by a press outside and by Escape: a popup's own close policy.
    background: Item {}

    Overlay.modal: Rectangle { color: "#8A000000" }

    onClosed: dragOffset = 0

    // The sheet slides in and out by a shift of its content, so that its place stays bound to
    // the window's foot whatever the window's size.
    enter: Transition { NumberAnimation { target: slide; property: "y"; from: sheet.height; to: 0; duration: 250; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { target: slide; property: "y"; from: 0; to: sheet.height; duration: 200 } }

    // The ids inside are needed, so this item is made with the control rather than deferred.
    contentItem: AccessibleItem { // qmllint disable deferred-property-id
        implicitHeight: column.height
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.assessment.label
        dismissible: true
        onDismissRequested: sheet.close()
        transform: [
            Translate { id: slide },
            Translate { y: sheet.dragOffset }
        ]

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
                id: videoBox

                width: parent.width
                height: sheet.tall ? 300 : 200

                BoundLoader {
                    anchors.centerIn: parent
                    width: parent.height
                    height: parent.height
                    // The clip plays only while the sheet is open.
                    active: sheet.visible
                    sourceComponent: CachedVideoPlayer { url: sheet.assessment.assessmentVideo; Accessible.name: sheet.assessment.label }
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
                    instructions: sheet.assessment.cues
                    indicatorColor: Kest.look.colors.assessments
                }
            }

            PoweredByBottom { width: parent.width; backgroundColor: "white"; showShadow: false }
        }

        // The grab handle and the video: where a finger pulls the sheet down.
        Item {
            objectName: "infoSheetGrab"
            width: parent.width
            height: videoBox.y + videoBox.height

            DragHandler {
                id: pull

                property real releaseSpeed: 0

                target: null
                xAxis.enabled: false
                onCentroidChanged: if (active) releaseSpeed = centroid.velocity.y
                onTranslationChanged: if (active) sheet.dragOffset = Math.max(0, translation.y)
                onActiveChanged: {
                    if (active) {
                        springBack.stop()
                        return
                    }
                    if (sheet.dragOffset > sheet.closeDistance || releaseSpeed > sheet.flingSpeed)
                        sheet.close()
                    else
                        springBack.start()
                }
            }

            NumberAnimation {
                id: springBack
                target: sheet
                property: "dragOffset"
                to: 0
                duration: 250
                easing.type: Easing.OutCubic
            }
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
