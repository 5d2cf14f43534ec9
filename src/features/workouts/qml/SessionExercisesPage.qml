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
        switch (session.kind) {
        case WorkoutSessionWatch.Kind.showPhase:
            screen.setSource(Qt.resolvedUrl("WorkoutSessionShowPhaseScreen.qml"), {
                session: session,
                seconds: session.value.seconds,
                currentNumberBlock: session.value.currentBlock,
                totalBlocks: session.value.totalBlocks,
                block: session.value.block
            })
            break
        case WorkoutSessionWatch.Kind.comingUp:
            screen.setSource(Qt.resolvedUrl("WorkoutSessionComingUpScreen.qml"), {
                session: session,
                seconds: session.value.seconds,
                workoutExercise: session.value.workoutExercise,
                currentNumberExercise: session.value.currentNumberExercise
            })
            break
        case WorkoutSessionWatch.Kind.showExercise:
            screen.setSource(Qt.resolvedUrl("WorkoutSessionShowExerciseScreen.qml"), {
                session: session,
                state: session.value
            })
            break
        case WorkoutSessionWatch.Kind.sessionComplete:
            screen.setSource(Qt.resolvedUrl("WorkoutSessionCompleteScreen.qml"), {
                body: session.value.workoutTemplateBody,
                totalExercises: session.value.totalExercises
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
