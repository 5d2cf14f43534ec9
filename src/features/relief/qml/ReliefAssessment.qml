// An assessment of the relief flow: answered for its first side only, and the answer goes to
// the flow's next step instead of the assessments backend.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Assessments

Item {
    id: page

    property var reliefId: 0
    property var assessmentId: 0

    Watch { id: assessmentWatch; holder: "assessment"; argument: page.assessmentId }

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
            customAction: function(answers) { Kest.invoke("relief.fetchNextPage", [page.reliefId, answers]) }
        }
    }
}
