// The exercise screen once its exercise is known: looks up the cached copy of its video first.
// With `customEnd`, the end of the exercise runs `customAction` instead of previewing the next.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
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

    BoundLoader {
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
            prescribedExercise: screen.prescribedExercise
            file: video.value
            customEnd: screen.customEnd
            index: screen.index
            onCustomAction: screen.customAction()
        }
    }
}
