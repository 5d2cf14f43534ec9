// "Continue" to the next assessment of the same category, or nothing when there is none (also
// while the list loads again after a submission). It counts a started assessment, lets the dialog
// close, and puts the next assessment in place of the current page.
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    id: button

    property var assessmentId: 0
    readonly property var nextId: nextWatch.hasValue ? nextWatch.value : null

    signal leaving()

    objectName: "nextAssessmentButton"
    implicitWidth: 300
    implicitHeight: 50
    visible: nextId !== null

    Watch { id: nextWatch; holder: "nextAssessmentId"; argument: button.assessmentId }

    KestButton {
        anchors.fill: parent
        text: "Continue"
        onTapped: {
            const nextId = button.nextId
            Kest.invoke("assessments.countStarted")
            button.leaving()
            Kest.navigator.replaceTop("assessment", { assessmentId: nextId })
        }
    }
}
