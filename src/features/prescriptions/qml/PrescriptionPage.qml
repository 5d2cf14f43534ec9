// Route "prescription": one prescribed exercise, loaded by its id; `index` is its position in the
// prescription list, or null when it was not opened from the list.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    id: page

    property var prescribedExerciseId: 0
    property var index: null

    Watch { id: exercise; holder: "prescribedExercise"; argument: page.prescribedExerciseId }

    Loader {
        anchors.fill: parent
        sourceComponent: exercise.hasError ? failure
                       : exercise.loading || !exercise.hasValue ? loading : screen
    }

    Component { id: loading; PrescriptionLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: screen
        PrescriptionScreen { prescribedExercise: exercise.value; index: page.index } // qmllint disable unqualified
    }
}
