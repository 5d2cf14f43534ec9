// The workout runner (route "workout-session-screen"): one screen per state of the session,
// made afresh at every change of state (a new screen brings a new count-down and players), and
// given that state's values once, with the session to move on with. A workout that cannot be run
// shows the common error screen.
import QtQuick
import Kest.Components
import Kest.Workouts

Item {
    id: page

    function showCurrent(): void {
        screen.source = ""
        if (session.hasError) {
            screen.sourceComponent = failure
            return
        }
        if (!session.hasValue)
            return
        const state = session.value
        switch (session.kind) {
        case WorkoutSessionWatch.Kind.showPhase:
            screen.setSource(Qt.resolvedUrl("WorkoutSessionShowPhaseScreen.qml"), {
                session: session,
                seconds: state.seconds,
                currentNumberBlock: state.currentBlock,
                totalBlocks: state.totalBlocks,
                block: state.block
            })
            break
        case WorkoutSessionWatch.Kind.comingUp:
            screen.setSource(Qt.resolvedUrl("WorkoutSessionComingUpScreen.qml"), {
                session: session,
                seconds: state.seconds,
                workoutExercise: state.workoutExercise,
                currentNumberExercise: state.currentNumberExercise
            })
            break
        case WorkoutSessionWatch.Kind.showExercise:
            screen.setSource(Qt.resolvedUrl("WorkoutSessionShowExerciseScreen.qml"), {
                session: session,
                state: state
            })
            break
        case WorkoutSessionWatch.Kind.sessionComplete:
            screen.setSource(Qt.resolvedUrl("WorkoutSessionCompleteScreen.qml"), {
                body: state.workoutTemplateBody,
                totalExercises: state.totalExercises
            })
            break
        }
    }

    // Reports the state at once when it starts watching, then every change.
    WorkoutSessionWatch {
        id: session

        onChanged: page.showCurrent()
    }

    Loader {
        id: screen

        objectName: "sessionScreen"
        anchors.fill: parent
    }

    Component { id: failure; ErrorScreen {} }
}
