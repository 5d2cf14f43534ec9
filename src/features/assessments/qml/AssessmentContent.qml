// One assessment answered on its own, for the left and then the right side when bilateral. The
// information sheet opens by itself 700 ms after the first frame; a successful submission opens
// the completion dialog.
//
// With `handsAnswerOver` (as the relief flow sets it), nothing is submitted: the first confirmed
// answer goes to `answered`, so a bilateral assessment is answered for its first (left) side only,
// under "Confirm Side".
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Assessments

KestScaffold {
    id: content

    property assessment assessment
    property bool handsAnswerOver: false

    signal answered(string answer)

    readonly property assessmentInput inputState: inputWatch.value
    readonly property string sideWord: inputState.sideWord
    readonly property int status: inputState.status
    property bool firstFrameShown: false

    function confirm() {
        if (content.handsAnswerOver)
            content.answered(content.inputState.answer)
        else
            inputWatch.confirm()
    }

    objectName: "assessmentContent"
    backgroundColor: Kest.look.colors.assessmentsLight
    heightTop: 72
    contentTopPadding: 80
    appBar: Item {
        height: 35

        CustomBackButton {}

        AppBarTitleBox {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * 35 - 32)
            role: "label_small"
            text: content.assessment.label.toUpperCase()
        }

        RoundedButton {
            objectName: "infoButton"
            Accessible.name: "Information"
            anchors.right: parent.right
            asset: "icon_info.svg"
            foregroundColor: Kest.look.colors.iconsColor
            onTapped: infoSheet.dialog().open()
        }
    }

    onStatusChanged: if (status === FormSubmission.Status.success) completeDialog.dialog().open()

    AssessmentInputWatch { id: inputWatch; assessmentId: content.assessment.id }

    // The sheet opens 700 ms after the page's first frame has been drawn.
    Connections {
        target: content.Window.window
        enabled: !content.firstFrameShown
        function onFrameSwapped() {
            content.firstFrameShown = true
            infoDelay.start()
        }
    }
    Timer { id: infoDelay; interval: 700; onTriggered: infoSheet.dialog().open() }

    AssessmentInputContent {
        anchors.fill: parent
        visible: inputWatch.hasValue
        assessment: content.assessment
        question: content.inputState.styledQuestion(Kest.look.colors.kestNavy, Kest.look.colors.assessments)
        questionFormat: Text.StyledText
        directions: content.assessment.assessmentVideo !== "" ? content.assessment.answeringDirections
                                                              : content.assessment.assessmentQuestion
        selectedValue: content.inputState.answer
        actionText: content.inputState.actionText
        actionEnabled: inputWatch.hasValue && content.inputState.isValid
        status: content.status
        controlKey: content.inputState.controlKey
        onValueChanged: answer => inputWatch.addAnswer(answer)
        onActionPressed: content.confirm()
    }

    DialogLoader { id: infoSheet; sourceComponent: AssessmenInfoDialog { assessment: content.assessment } }
    DialogLoader { id: completeDialog; sourceComponent: AssessmentCompleteDialog { assessment: content.assessment } }
}
