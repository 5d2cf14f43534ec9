// "Continue" to the next assessment of the same category, or nothing when there is none (also
// while the list loads again after a submission). It counts a started assessment, lets the dialog
// close, and puts the next assessment in place of the current page.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Assessments

Item {
    id: button

    property double assessmentId: 0

    signal leaving()

    objectName: "nextAssessmentButton"
    implicitWidth: 300
    implicitHeight: 50
    visible: nextWatch.value.exists

    NextAssessmentIdWatch { id: nextWatch; assessmentId: button.assessmentId }
    AssessmentStarts { id: starts }

    KestButton {
        anchors.fill: parent
        text: "Continue"
        onTapped: {
            var nextId = nextWatch.value.assessmentId
            starts.count()
            button.leaving()
            Kest.navigator.replaceTop("assessment", { assessmentId: nextId })
        }
    }
}
