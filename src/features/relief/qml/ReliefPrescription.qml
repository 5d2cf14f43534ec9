// A prescribed exercise of the relief flow: no list position, so no preview and no previous;
// its end takes the flow to its next step.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Prescriptions
import Kest.Relief

Item {
    id: page

    required property ReliefFlowWatch flow

    Watch { id: exercise; holder: "prescribedExercise"; argument: page.flow.value.pageId }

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
            index: null
            customAction: function() { page.flow.fetchNextPage() } // qmllint disable unqualified
        }
    }
}
