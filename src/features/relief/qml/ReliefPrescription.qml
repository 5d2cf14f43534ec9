// A prescribed exercise of the relief flow: no list position, so no preview and no previous;
// its end (`finished`) takes the flow to its next step.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Prescriptions

Item {
    id: page

    property double prescribedExerciseId: 0

    signal finished()

    PrescribedExerciseWatch { id: exercise; prescribedExerciseId: page.prescribedExerciseId }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: exercise.hasError ? failure
                       : exercise.loading || !exercise.hasValue ? loading : screen
    }

    Component { id: loading; PrescriptionLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: screen
        PrescriptionScreen {
            prescribedExercise: exercise.value
            index: -1
            customEnd: true
            onCustomAction: page.finished()
        }
    }
}
