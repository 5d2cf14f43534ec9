// An exercise of the running workout: once the clip's cached copy has been looked up, the
// exercise itself; a blank page until then and the common error screen if the lookup fails.
pragma ComponentBehavior: Bound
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

    BoundLoader {
        anchors.fill: parent
        sourceComponent: cachedVideo.hasError ? failure : cachedVideo.hasValue ? content : null
    }

    Component { id: failure; ErrorScreen {} }
    Component {
        id: content

        WorkoutSessionShowExerciseScreenContent {
            state: screen.state
            session: screen.session
            file: cachedVideo.value
        }
    }
}
