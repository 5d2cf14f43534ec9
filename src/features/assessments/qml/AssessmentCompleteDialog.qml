// Shown once an assessment was submitted: its video, the next assessment when there is one, and
// "See All Assessments".
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Assessments

CompletionDialogFrame {
    id: dialog

    property assessment assessment

    // Back to the list below; a page started directly on an assessment has none, so the list
    // takes the assessment page's place instead of leaving an empty stack.
    function seeAll() {
        dialog.close()
        if (Kest.navigator.depth > 1)
            Kest.navigator.popUntil("assessments")
        else
            Kest.navigator.replaceTop("assessments")
    }

    objectName: "assessmentCompleteDialog"
    name: assessment.label
    picture: Component {
        BoundLoader {
            active: dialog.visible
            sourceComponent: CachedVideoPlayer { url: dialog.assessment.assessmentVideo; Accessible.name: dialog.assessment.label }
        }
    }

    NextAssessmentButton {
        anchors.horizontalCenter: parent.horizontalCenter
        assessmentId: dialog.assessment.id
        onLeaving: dialog.close()
    }

    KestButton {
        style: KestButton.Flat
        anchors.horizontalCenter: parent.horizontalCenter
        color: Kest.look.colors.assessments
        text: "See All Assessments"
        onTapped: dialog.seeAll()
    }
}
