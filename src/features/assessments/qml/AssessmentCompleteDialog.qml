// Shown once an assessment was submitted: its video, the next assessment when there is one, and
// "See All Assessments".
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

CompletionDialogFrame {
    id: dialog

    property var assessment: null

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
    name: assessment ? assessment.label : ""
    picture: Component {
        Loader {
            active: dialog.visible && dialog.assessment !== null // qmllint disable unqualified
            sourceComponent: CachedVideoPlayer { url: dialog.assessment.assessment_video; Accessible.name: dialog.assessment.label } // qmllint disable unqualified
        }
    }

    NextAssessmentButton {
        anchors.horizontalCenter: parent.horizontalCenter
        assessmentId: dialog.assessment ? dialog.assessment.id : 0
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
