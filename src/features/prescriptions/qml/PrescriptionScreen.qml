// The exercise screen once its exercise is known: looks up the cached copy of its video first.
// With `customEnd`, the end of the exercise runs `customAction` instead of previewing the next.
import QtQuick
import Kest.Components
import Kest.Media
import Kest.Prescriptions

Item {
    id: screen

    property prescribedExercise prescribedExercise
    property int index: -1
    property bool customEnd: false

    signal customAction()

    CachedFileWatch {
        id: video
        url: screen.prescribedExercise.exerciseVideo
    }

    Loader {
        anchors.fill: parent
        // A stored copy is known at once: no placeholder for it (the page made one already).
        sourceComponent: !video.subscribed ? null
                       : video.hasError ? failure
                       : video.loading || !video.hasValue ? loading
                       : content
    }

    Component { id: loading; PrescriptionLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: content
        PrescriptionContent {
            prescribedExercise: screen.prescribedExercise // qmllint disable unqualified
            file: video.value // qmllint disable unqualified
            customEnd: screen.customEnd // qmllint disable unqualified
            index: screen.index // qmllint disable unqualified
            onCustomAction: screen.customAction() // qmllint disable unqualified
        }
    }
}
