// An exercise of the running workout: once the clip's cached copy has been looked up, the
// exercise itself; a blank page until then and the common error screen if the lookup fails.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

Rectangle {
    id: screen

    property var workoutExercise: ({ duration: 0, exercise_data: { name: "", exercise_video_url: "", exercise_audio_name_url: "", exercise_audio_cue_url: "" } })
    property var workout: ({ workout_template_body: { workout_modality: "" } })
    property var formTips: []
    property int movesToGo: 0
    property int currentNumberExercise: 1
    property int totalNumberExercises: 1
    property string currentBlocName
    // The next exercise's clips, fetched ahead while this one plays.
    property var upcomingClips: []

    color: "white"

    CachedFileWatch {
        id: cachedVideo

        url: screen.workoutExercise.exercise_data.exercise_video_url
    }

    Loader {
        anchors.fill: parent
        sourceComponent: cachedVideo.hasError ? failure : cachedVideo.hasValue ? content : null
    }

    Component { id: failure; ErrorScreen {} }
    Component {
        id: content

        WorkoutSessionShowExerciseScreenContent {
            workoutExercise: screen.workoutExercise // qmllint disable unqualified
            workout: screen.workout // qmllint disable unqualified
            formTips: screen.formTips // qmllint disable unqualified
            movesToGo: screen.movesToGo // qmllint disable unqualified
            currentNumberExercise: screen.currentNumberExercise // qmllint disable unqualified
            totalNumberExercises: screen.totalNumberExercises // qmllint disable unqualified
            currentBlocName: screen.currentBlocName // qmllint disable unqualified
            upcomingClips: screen.upcomingClips // qmllint disable unqualified
            file: cachedVideo.value // qmllint disable unqualified
        }
    }
}
