// The workout runner (route "workout-session-screen"): one screen per state of the session,
// made afresh at every change of state (a new screen brings a new count-down and players), and
// given that state's values once. A workout that cannot be run shows the common error screen.
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    id: page

    function screenFor(state) {
        switch (state.kind) {
        case "showPhase":
            return ["WorkoutSessionShowPhaseScreen.qml", {
                seconds: state.seconds,
                currentNumberBlock: state.currentBlock,
                totalBlocks: state.totalBlocks,
                block: state.block
            }]
        case "comingUp":
            return ["WorkoutSessionComingUpScreen.qml", {
                seconds: state.seconds,
                workoutExercise: state.workoutExercise,
                currentNumberExercise: state.currentNumberExercise
            }]
        case "showExercise":
            return ["WorkoutSessionShowExerciseScreen.qml", {
                workoutExercise: state.workoutExercise,
                workout: state.workout,
                formTips: state.formTips,
                movesToGo: state.movesToGo,
                currentNumberExercise: state.currentNumberExercise,
                totalNumberExercises: state.totalExercises,
                currentBlocName: state.currentBlocName,
                upcomingClips: state.upcomingClips
            }]
        default:
            return ["WorkoutSessionCompleteScreen.qml", {
                workout: state.workout,
                totalExercises: state.totalExercises
            }]
        }
    }

    function showCurrent() {
        screen.source = ""
        if (session.hasError) {
            screen.sourceComponent = failure
        } else if (session.hasValue) {
            const [file, values] = screenFor(session.value)
            screen.setSource(Qt.resolvedUrl(file), values)
        }
    }

    // Reports the state at once when it starts watching, then every change.
    Watch {
        id: session

        holder: "workoutSession"
        onChanged: page.showCurrent()
    }

    Loader {
        id: screen

        objectName: "sessionScreen"
        anchors.fill: parent
    }

    Component { id: failure; ErrorScreen {} }
}
