// The exercise screen once its exercise is known: looks up the cached copy of its video first.
// `customAction`, when given, replaces what happens at the end of the exercise.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    id: screen

    property var prescribedExercise: null
    property var index: null
    property var customAction: null

    Watch {
        id: video
        holder: "cachedFile"
        argument: screen.prescribedExercise ? screen.prescribedExercise.exercise_video : ""
    }

    Loader {
        anchors.fill: parent
        // A stored copy is known at once: no placeholder for it (the page made one already).
        sourceComponent: !video.subscribed ? null
                       : video.hasError ? failure
                       : video.loading || !video.hasValue || !screen.prescribedExercise ? loading
                       : content
    }

    Component { id: loading; PrescriptionLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: content
        PrescriptionContent {
            prescribedExercise: screen.prescribedExercise // qmllint disable unqualified
            file: video.value // qmllint disable unqualified
            customAction: screen.customAction // qmllint disable unqualified
            index: screen.index // qmllint disable unqualified
        }
    }
}
