// Route "relief-flow": the page the backend chose for the relief flow's present step, a
// progress indicator while a step loads, the error screen when one failed, and the
// confirmation once the flow has no node left.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    id: page

    property var reliefId: 0
    readonly property string screen: flow.hasError ? "error"
                                   : flow.loading || !flow.hasValue ? "progress" : flow.value.screen

    Watch { id: flow; holder: "reliefFlow"; argument: page.reliefId }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (page.screen) {
            case "progress": return progress
            case "success": return success
            case "assessment": return assessment
            case "prescription": return prescription
            case "infographic": return infographic
            default: return failure
            }
        }
    }

    Component {
        id: progress
        Rectangle {
            objectName: "reliefProgress"
            color: "white"
            ProgressIndicator { anchors.centerIn: parent }
        }
    }
    Component { id: failure; ErrorScreen {} }
    Component { id: success; ReliefFlowSuccessPage {} }
    Component {
        id: assessment
        ReliefAssessment { reliefId: page.reliefId; assessmentId: flow.value.pageId } // qmllint disable unqualified
    }
    Component {
        id: prescription
        ReliefPrescription { reliefId: page.reliefId; prescribedExerciseId: flow.value.pageId } // qmllint disable unqualified
    }
    Component {
        id: infographic
        Rectangle {
            color: "white"
            KestText { anchors.centerIn: parent; text: "Infographic" }
        }
    }
}
