// The exercise being done: its name, the count-down, its clip and the playback bar (or its form
// tips), with sound settings, form tips and a leave dialog. The count-down's end or forward moves
// on to the next exercise, or to the summary after the last one.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Workouts

KestScaffold {
    id: screen

    // The exercise's state of the session, and the session to move on with.
    property workoutSession state
    property WorkoutSessionWatch session
    // The clip's cached copy, "" when there is none yet.
    property string file

    readonly property ExercisePlayer player: exerciseSession.player
    readonly property bool tipsShown: player !== null && player.showCues

    backgroundColor: "white"
    heightTop: 200
    contentTopPadding: 72
    appBar: Item {
        implicitHeight: 76

        RoundedButton {
            objectName: "exerciseBackButton"
            Accessible.name: "Back"
            anchors.verticalCenter: parent.verticalCenter
            asset: "icon_arrow_back.svg"
            foregroundColor: Kest.look.colors.iconsColor
            onTapped: screen.askToLeave()
        }

        KestText {
            anchors.centerIn: parent
            width: parent.width - 2 * 48
            horizontalAlignment: Text.AlignHCenter
            role: "body_medium"
            text: screen.state.currentBlocName.toUpperCase()
        }

        Column {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            RoundedButton {
                objectName: "soundButton"
                Accessible.name: "Sound settings"
                asset: "icon_sound.svg"
                foregroundColor: Kest.look.colors.iconsColor
                onTapped: soundSettings.dialog().openSettings()
            }

            RoundedButton {
                objectName: "cueButton"
                Accessible.name: screen.tipsShown ? "Timer" : "Form tips"
                asset: screen.tipsShown ? "clock_icon.svg" : "icon_info.svg"
                foregroundColor: Kest.look.colors.iconsColor
                onTapped: screen.player.toggleFormTips()
            }
        }
    }

    function askToLeave(): void {
        player.stop()
        leaveDialog.dialog().show()
    }

    ExerciseSession {
        id: exerciseSession

        kind: ExerciseSession.Kind.workout
        videoUrl: screen.state.workoutExercise.exerciseData.exerciseVideoUrl
        file: screen.file
        durationSeconds: screen.state.workoutExercise.duration
        exerciseNameAudio: screen.state.workoutExercise.exerciseData.exerciseAudioNameUrl
        formTipAudio: screen.state.workoutExercise.exerciseData.exerciseAudioCueUrl
        formTips: screen.state.formTips
        hasPrevious: screen.state.currentNumberExercise > 1
        upcomingClips: screen.state.upcomingClips
        onEnded: {
            if (screen.state.movesToGo > 0)
                screen.session.setNextExercise()
            else
                screen.session.showSuccess()
        }
        onPreviousRequested: screen.session.setPreviousExercise()
    }

    // The page scrolls only where its parts cannot all fit (a small phone at a large text scale).
    Flickable {
        id: page

        anchors.fill: parent
        contentHeight: Math.max(height, column.y + column.height + 8 + bottomPanel.height)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            y: 76 + 48 - 72
            width: parent.width

            // 72 high, or as high as the name's two lines at a large text scale.
            Item {
                width: parent.width
                height: Math.max(72, exerciseName.implicitHeight)

                ShadowedText {
                    id: exerciseName

                    anchors.centerIn: parent
                    width: parent.width - 48
                    horizontalAlignment: Text.AlignHCenter
                    role: "headline_medium"
                    color: Kest.look.colors.kestNavy
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: screen.state.workoutExercise.exerciseData.name
                }
            }

            ExerciseTimerFigure {
                width: parent.width
                height: implicitHeight
                session: exerciseSession
                color: "#FFDAAC57"
            }

            // 375 square on a screen at least 670 high, else 200; smaller, down to 120, where the
            // panel at the bottom leaves no room for it (a small phone, a large text scale).
            Item {
                readonly property real partSide: screen.height >= 670 ? 375 : 200
                readonly property real room: page.height - bottomPanel.height - 8 - column.y - y
                readonly property real side: Math.min(parent.width, Math.max(Math.min(partSide, 120), Math.min(partSide, room)))

                anchors.horizontalCenter: parent.horizontalCenter
                width: side
                height: side

                ExerciseVideo {
                    Accessible.name: screen.state.workoutExercise.exerciseData.name
                    anchors.fill: parent
                    session: exerciseSession
                    showProgress: false
                }
            }
        }

        Column {
            id: bottomPanel

            y: page.contentHeight - height
            width: parent.width
            spacing: 8

            // Fades out and in with the playback bar as the form tips come and go.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                opacity: screen.tipsShown ? 0 : 1
                visible: opacity > 0
                spacing: 24

                Behavior on opacity {
                    NumberAnimation { duration: 500 }
                }

                // Each takes at most half the row, less the page's insets and the gap: a long label
                // wraps.
                IconLabel {
                    maximumWidth: (screen.width - 48 - 24) / 2
                    width: fitted ? maximumWidth : Math.min(implicitWidth, maximumWidth)
                    asset: "assets/type_icon.svg"
                    label: screen.state.workoutTemplateBody.workoutModality
                    iconSize: 28
                    useTextStyleBodyLarge: true
                }

                IconLabel {
                    maximumWidth: (screen.width - 48 - 24) / 2
                    width: fitted ? maximumWidth : Math.min(implicitWidth, maximumWidth)
                    asset: "assets/stat_icon.svg"
                    label: screen.state.movesToGo === 0 ? "Last move"
                                                  : "Move " + screen.state.currentNumberExercise + " of " + screen.state.totalExercises
                    iconSize: 28
                    useTextStyleBodyLarge: true
                }
            }

            ExerciseControls {
                width: parent.width
                height: implicitHeight
                session: exerciseSession
                tipsColor: Kest.look.colors.session
                tipsHeight: 270
                tipsInset: 24
            }
        }
    }

    DialogLoader { id: soundSettings; sourceComponent: ExerciseSoundSettings { session: exerciseSession } }

    DialogLoader { id: leaveDialog; sourceComponent: leaveQuestion }

    Component {
        id: leaveQuestion

        KestDialog {
            id: leaveBox

            title: "Leave without finishing?"

            AlertDialogView {
                width: parent.width
                title: leaveBox.title
                content: "If you leave now, this session won't be saved."
                confirmText: "Stay and Finish"
                cancelText: "Leave Anyway"
                colorActions: Kest.look.colors.session
                onConfirmed: {
                    leaveBox.close()
                    screen.player.play(false)
                }
                onCancelled: {
                    leaveBox.close()
                    Kest.navigator.pop()
                }
            }
        }
    }
}
