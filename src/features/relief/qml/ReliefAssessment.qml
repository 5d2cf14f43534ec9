// An assessment of the relief flow: answered for its first side only, and the answer goes to
// the flow's next step instead of the assessments backend.
import QtQuick
import Kest.Components
import Kest.Assessments
import Kest.Relief

Item {
    id: page

    required property ReliefFlowWatch flow

    AssessmentWatch { id: assessmentWatch; assessmentId: page.flow.value.pageId }

    Loader {
        anchors.fill: parent
        sourceComponent: assessmentWatch.hasError ? failure
                       : assessmentWatch.loading || !assessmentWatch.hasValue ? loading : content
    }

    Component { id: loading; AssessmentLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: content
        AssessmentContent {
            assessment: assessmentWatch.value // qmllint disable unqualified
            handsAnswerOver: true
            onAnswered: answer => page.flow.fetchNextPageWith(assessmentWatch.assessmentId, answer) // qmllint disable unqualified
        }
    }
}
