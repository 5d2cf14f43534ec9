// An exercise of the running workout: once the clip's cached copy has been looked up, the
// exercise itself; a blank page until then and the common error screen if the lookup fails.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Workouts
import Kest.Media

Rectangle {
    id: screen

    // The exercise's state of the session, and the session to move on with.
    property workoutSession state
    property WorkoutSessionWatch session

    color: "white"

    CachedFileWatch {
        id: cachedVideo

        url: screen.state.workoutExercise.exerciseData.exerciseVideoUrl
    }

    Loader {
        anchors.fill: parent
        sourceComponent: cachedVideo.hasError ? failure : cachedVideo.hasValue ? content : null
    }

    Component { id: failure; ErrorScreen {} }
    Component {
        id: content

        WorkoutSessionShowExerciseScreenContent {
            state: screen.state // qmllint disable unqualified
            session: screen.session // qmllint disable unqualified
            file: cachedVideo.value // qmllint disable unqualified
        }
    }
}
