// The next prescription, full screen, counting down five seconds before it replaces the exercise
// page underneath; next goes on at once, back only closes the preview. Opened with open(); its
// count-down starts when it is made, so each showing is a new one.
import QtQuick
import QtQuick.Controls
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Prescriptions

KestPopup {
    id: dialog

    property prescribedExercise prescribedExercise
    property int index: 0
    property bool movingOn: false

    function goToNext(): void {
        if (movingOn)
            return
        movingOn = true
        close()
        Kest.navigator.replaceTop("prescription", { index: dialog.index,
                                                    prescribedExerciseId: dialog.prescribedExercise.id })
    }

    objectName: "prescriptionPreviewDialog"
    x: 0
    y: 0
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: Kest.look.colors.kestBeige }

    Countdown {
        id: countdown
        seconds: 5
        onFinished: dialog.goToNext()
    }

    // The ids inside are needed, so this item is made with the control rather than deferred.
    contentItem: AccessibleItem { // qmllint disable deferred-property-id
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.prescribedExercise.name
        // Dismissed as by the back gesture: the preview closes.
        dismissible: true
        onDismissRequested: dialog.close()
        Column {
            id: column

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -30
            width: parent.width - 48
            spacing: 16

            Row {
                id: header

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                RoundedButton {
                    id: back

                    objectName: "previewBackButton"
                    Accessible.name: "Back"
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "icon_arrow_back.svg"
                    hideShadow: Kest.look.colors.hideDropShadow
                    onTapped: dialog.close()
                }

                // 100 wide, wider for the figure at a large text scale as far as the buttons allow.
                Column {
                    width: Math.min(Math.max(100, figure.implicitWidth),
                                    column.width - back.width - next.width - 2 * header.spacing)
                    spacing: 4

                    KestText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        role: "label_medium"
                        text: "GET READY"
                    }
                    ShadowedText {
                        id: figure

                        objectName: "previewCountdownFigure"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        fitWords: false
                        shadowOffset: 3
                        role: "display_medium"
                        color: Kest.look.colors.prescriptions
                        text: Kest.toMinutesFormat(countdown.secondsLeft)
                    }
                }

                RoundedButton {
                    id: next

                    objectName: "previewNextButton"
                    Accessible.name: "Next"
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "icon_arrow_next.svg"
                    hideShadow: Kest.look.colors.hideDropShadow
                    onTapped: dialog.goToNext()
                }
            }

            KestText {
                id: label

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "label_small"
                color: Kest.look.colors.prescriptions
                text: "NEXT PRESCRIPTION"
            }

            FittedText {
                id: name

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "headline_medium"
                color: Kest.look.colors.kestNavy
                text: dialog.prescribedExercise.name
            }

            // 300 by 300, smaller where the page has no room for it above the bar.
            RoundedContainer {
                // The column, centred 30 above the middle, stays between the top and the bar.
                readonly property real room: Math.min(column.width,
                    Math.min(dialog.height - 60, dialog.height + 60 - 2 * bar.height)
                    - (header.height + label.height + name.height + 3 * column.spacing))

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(0, Math.min(300, room))
                height: width

                RoundedClip {
                    anchors.fill: parent
                    radius: Corners.medium

                    CachedVideoPlayer {
                        Accessible.name: dialog.prescribedExercise.name
                        anchors.fill: parent
                        url: dialog.prescribedExercise.exerciseVideo
                    }
                }
            }
        }

        PoweredByBottom {
            id: bar

            anchors.bottom: parent.bottom
            width: parent.width
            backgroundColor: Kest.look.colors.kestBeige
            showShadow: false
        }
    }
}
