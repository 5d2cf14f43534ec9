// A prescribed exercise of the relief flow: no list position, so no preview and no previous;
// its end takes the flow to its next step.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Prescriptions

Item {
    id: page

    property var reliefId: 0
    property var prescribedExerciseId: 0

    PrescribedExerciseWatch { id: exercise; prescribedExerciseId: page.prescribedExerciseId }

    Loader {
        anchors.fill: parent
        sourceComponent: exercise.hasError ? failure
                       : exercise.loading || !exercise.hasValue ? loading : screen
    }

    Component { id: loading; PrescriptionLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: screen
        PrescriptionScreen {
            prescribedExercise: exercise.value // qmllint disable unqualified
            customEnd: true
            onCustomAction: Kest.invoke("relief.fetchNextPage", [page.reliefId]) // qmllint disable unqualified
        }
    }
}
