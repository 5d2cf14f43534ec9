// An assessment of the relief flow: answered for its first side only, and the answer goes to
// the flow's next step (`answered`) instead of the assessments backend.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Assessments

Item {
    id: page

    property double assessmentId: 0

    signal answered(string answer)

    AssessmentWatch { id: assessmentWatch; assessmentId: page.assessmentId }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: assessmentWatch.hasError ? failure
                       : assessmentWatch.loading || !assessmentWatch.hasValue ? loading : content
    }

    Component { id: loading; AssessmentLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: content
        AssessmentContent {
            assessment: assessmentWatch.value
            handsAnswerOver: true
            onAnswered: answer => page.answered(answer)
        }
    }
}
