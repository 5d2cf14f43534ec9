// A single assessment by id: the spinner while it loads, the error screen, or its content.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Assessments

Item {
    id: page

    property double assessmentId: 0

    AssessmentWatch { id: assessmentWatch; assessmentId: page.assessmentId }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: assessmentWatch.hasError ? failure : assessmentWatch.hasValue ? content : loading
    }

    Component { id: loading; AssessmentLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component { id: content; AssessmentContent { assessment: assessmentWatch.value } }
}
