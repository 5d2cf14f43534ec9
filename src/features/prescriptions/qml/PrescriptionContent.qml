// One prescribed exercise playing: its name, the count-down, the looping video and the controls
// or the form tips. At the end (count-down at 0, or forward) it runs `customAction` with
// `customEnd`; otherwise it previews the next exercise of the list, if the list has one, whose
// clips are fetched ahead while this one plays. Previous, double tapped, opens the previous
// exercise of the list in place of this one.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Prescriptions

KestScaffold {
    id: content

    property prescribedExercise prescribedExercise
    property string file: ""
    property bool customEnd: false
    property int index: -1
    // The list position the screen reads its neighbours from: none with a custom end.
    readonly property int listIndex: customEnd ? -1 : index
    // Read once as the screen is built: the exercise before this one in the list, if any.
    readonly property neighbourPrescription previous: neighbours.readPrevious(prescribedExercise.id, listIndex)
    readonly property bool hasPrevious: previous.exists
    // The exercise the preview shows once this one has ended.
    property neighbourPrescription upNext

    signal customAction()

    function endAction(): void {
        if (customEnd) {
            customAction()
            return
        }
        const next = neighbours.readNext(prescribedExercise.id, index)
        if (!next.exists)
            return
        upNext = next
        preview.dialog().open()
    }

    objectName: "prescriptionContent"
    backgroundColor: Kest.look.colors.prescriptionsLight
    heightTop: 72
    contentTopPadding: 80
    bottomBar: PoweredByBottom { backgroundColor: "white"; showShadow: false }
    appBar: Item {
        implicitHeight: Math.max(title.height, buttons.height)

        CustomBackButton { id: back }

        RoundedContainer {
            id: title

            x: back.width + 16
            width: parent.width - back.width - buttons.width - 32
            height: titleColumn.implicitHeight + 24

            Column {
                id: titleColumn

                x: 12
                y: 12
                width: parent.width - 24
                spacing: 4

                FittedText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "label_medium"
                    color: Kest.look.colors.prescriptions
                    text: "PRESCRIPTION"
                }
                FittedText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "headline_medium"
                    text: content.prescribedExercise.name
                }
            }
        }

        Column {
            id: buttons

            anchors.right: parent.right
            spacing: 8

            RoundedButton {
                objectName: "soundButton"
                Accessible.name: "Sound settings"
                asset: "icon_sound.svg"
                hideShadow: Kest.look.colors.hideDropShadow
                onTapped: soundSettings.dialog().openSettings()
            }
            RoundedButton {
                objectName: "formTipsButton"
                Accessible.name: exerciseSession.player && exerciseSession.player.showCues ? "Timer" : "Form tips"
                asset: exerciseSession.player && exerciseSession.player.showCues ? "clock_icon.svg" : "icon_info.svg"
                hideShadow: Kest.look.colors.hideDropShadow
                onTapped: exerciseSession.player.toggleFormTips()
            }
        }
    }

    PrescriptionNeighbours { id: neighbours }

    ExerciseSession {
        id: exerciseSession

        kind: ExerciseSession.Kind.prescription
        videoUrl: content.prescribedExercise.exerciseVideo
        file: content.file
        durationSeconds: content.prescribedExercise.recommendedDuration
        exerciseNameAudio: content.prescribedExercise.exerciseAudioName
        formTipAudio: content.prescribedExercise.exerciseAudioCue
        formTips: content.prescribedExercise.formTips
        hasPrevious: content.hasPrevious
        upcomingClips: neighbours.readNext(content.prescribedExercise.id, content.listIndex).clips
        onEnded: content.endAction()
        onPreviousRequested: Kest.navigator.replaceTop("prescription", {
            index: content.previous.index,
            prescribedExerciseId: content.previous.prescribedExercise.id
        })
    }

    DialogLoader { id: soundSettings; sourceComponent: ExerciseSoundSettings { session: exerciseSession } }

    // A preview counts down from when it is made: it goes when it closes.
    DialogLoader {
        id: preview

        sourceComponent: PrescriptionPreviewDialog {
            prescribedExercise: content.upNext.prescribedExercise
            index: content.upNext.index
            onClosed: preview.active = false
        }
    }

    Flickable {
        id: scroller

        Accessible.role: Accessible.List
        Accessible.name: "Prescription"

        AccessibleScrolling { flickable: scroller }

        anchors.fill: parent
        contentHeight: Math.max(column.height + 24, height + 1)
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column

            width: parent.width

            Item { width: 1; height: 104 }
            ExerciseTimerFigure {
                width: parent.width
                session: exerciseSession
                color: Kest.look.colors.prescriptions
            }
            // 375 high, or as high as the page where that is lower (a small phone at a large
            // text scale), so that it can be seen whole.
            ExerciseVideo {
                Accessible.name: content.prescribedExercise.name
                width: parent.width
                height: Math.min(375, scroller.height)
                session: exerciseSession
                showProgress: true
            }
            Item { width: 1; height: 16 }
            ExerciseControls {
                x: 24
                width: parent.width - 48
                session: exerciseSession
                tipsColor: Kest.look.colors.prescriptions
            }
        }
    }
}
