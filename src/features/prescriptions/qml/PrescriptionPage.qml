// Route "prescription": one prescribed exercise, loaded by its id; `index` is its position in the
// prescription list, or -1 when it was not opened from the list.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Prescriptions

Item {
    id: page

    property double prescribedExerciseId: 0
    property int index: -1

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
            index: page.index
        }
    }
}
