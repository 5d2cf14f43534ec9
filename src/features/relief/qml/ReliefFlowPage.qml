// Route "relief-flow": the page the backend chose for the relief flow's present step, a
// progress indicator while a step loads, the error screen when one failed, and the
// confirmation once the flow has no node left.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Relief

Item {
    id: page

    property double reliefId: 0

    function screenFor(screen: int): Component {
        switch (screen) {
        case ReliefStep.Kind.success: return success
        case ReliefStep.Kind.assessment: return assessment
        case ReliefStep.Kind.prescription: return prescription
        case ReliefStep.Kind.infographic: return infographic
        default: return failure
        }
    }

    ReliefFlowWatch { id: flowWatch; reliefId: page.reliefId }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: flowWatch.hasError ? failure
                       : flowWatch.loading || !flowWatch.hasValue ? progress : page.screenFor(flowWatch.value.screen)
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
        ReliefAssessment {
            id: reliefAssessment
            assessmentId: flowWatch.value.pageId
            onAnswered: answer => flowWatch.fetchNextPageWith(reliefAssessment.assessmentId, answer)
        }
    }
    Component {
        id: prescription
        ReliefPrescription {
            prescribedExerciseId: flowWatch.value.pageId
            onFinished: flowWatch.fetchNextPage()
        }
    }
    Component {
        id: infographic
        Rectangle {
            color: "white"
            KestText { anchors.centerIn: parent; text: "Infographic" }
        }
    }
}
