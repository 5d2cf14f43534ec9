// One prescribed exercise playing: its name, the count-down, the looping video and the controls
// or the form tips. At the end (count-down at 0, or forward) it runs `customAction` when given;
// otherwise it previews the next exercise of the list, if the list has one, whose clips are
// fetched ahead while this one plays. Previous, double tapped, opens the previous exercise of the
// list in place of this one.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

KestScaffold {
    id: content

    property var prescribedExercise: ({ id: 0, name: "", recommended_duration: 0, exercise_video: "",
                                        exercise_audio_name: "", exercise_audio_cue: "", exercise_cues: [] })
    property string file: ""
    property var customAction: null
    property var index: null
    // Read once as the screen is built: whether the list has an exercise before this one.
    readonly property var previous: customAction ? null
        : Kest.invoke("prescriptions.previous", [prescribedExercise.id, index])
    readonly property bool hasPrevious: previous !== null && previous.previousPrescribedExercise !== null
    // The exercise the preview shows once this one has ended.
    property var upNext: null

    function endAction() {
        if (customAction) {
            // `customAction` holds a function the caller may give; the linter cannot know what a var holds.
            customAction() // qmllint disable type
            return
        }
        const next = Kest.invoke("prescriptions.next", [prescribedExercise.id, index])
        if (next.nextIndex === null || next.nextPrescribedExercise === null)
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
                    text: content.prescribedExercise.name // qmllint disable unqualified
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
                onTapped: soundSettings.dialog().openSettings() // qmllint disable unqualified
            }
            RoundedButton {
                objectName: "formTipsButton"
                // `player` is the C++ exercise player, whose library gives QML tooling no type information:
                // the linter sees a plain QObject.
                Accessible.name: exerciseSession.player && exerciseSession.player.showCues ? "Timer" : "Form tips" // qmllint disable type unqualified
                asset: exerciseSession.player && exerciseSession.player.showCues ? "clock_icon.svg" : "icon_info.svg" // qmllint disable type unqualified
                hideShadow: Kest.look.colors.hideDropShadow
                onTapped: exerciseSession.player.toggleFormTips() // qmllint disable type unqualified
            }
        }
    }

    ExerciseSession {
        id: exerciseSession

        kind: "prescription"
        videoUrl: content.prescribedExercise.exercise_video
        file: content.file
        durationSeconds: content.prescribedExercise.recommended_duration
        exerciseNameAudio: content.prescribedExercise.exercise_audio_name
        formTipAudio: content.prescribedExercise.exercise_audio_cue
        formTips: content.prescribedExercise.exercise_cues.map(cue => cue.label)
        hasPrevious: content.hasPrevious
        upcomingClips: content.customAction ? []
            : Kest.invoke("prescriptions.next", [content.prescribedExercise.id, content.index]).upcomingClips
        onEnded: content.endAction()
        onPreviousRequested: Kest.navigator.replaceTop("prescription", {
            index: content.previous.previousIndex,
            prescribedExerciseId: content.previous.previousPrescribedExercise.id
        })
    }

    DialogLoader { id: soundSettings; sourceComponent: ExerciseSoundSettings { session: exerciseSession } } // qmllint disable unqualified

    // A preview counts down from when it is made: it goes when it closes.
    DialogLoader {
        id: preview

        sourceComponent: PrescriptionPreviewDialog {
            prescribedExercise: content.upNext.nextPrescribedExercise // qmllint disable unqualified
            index: content.upNext.nextIndex // qmllint disable unqualified
            onClosed: preview.active = false // qmllint disable unqualified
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
