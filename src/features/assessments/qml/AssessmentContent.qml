// One assessment answered on its own, for the left and then the right side when bilateral. The
// information sheet opens by itself 700 ms after the first frame; a successful submission opens
// the completion dialog.
//
// With a `customAction` (a function taking the answers map, as the relief flow gives), nothing is
// submitted: the first confirmed answer goes to the action, so a bilateral assessment is answered
// for its first (left) side only, under "Confirm Side".
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

KestScaffold {
    id: content

    property var assessment: null
    property var customAction: null

    readonly property var inputState: inputWatch.hasValue ? inputWatch.value : null
    readonly property string sideWord: inputState ? inputState.sideWord : ""
    readonly property string status: inputState ? inputState.status : "initial"
    property bool firstFrameShown: false

    function styledQuestion(pieces) {
        const main = Kest.look.colors.kestNavy
        const side = Kest.look.colors.assessments
        return pieces.map(piece => "<font color=\"" + (piece.side ? side : main) + "\">" + piece.text + "</font>").join("")
    }

    function confirm() {
        if (content.customAction)
            content.customAction(content.inputState.mapValues)
        else
            Kest.invoke("assessmentInput.confirm", [content.assessment])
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
            text: content.assessment ? content.assessment.label.toUpperCase() : "" // qmllint disable unqualified
        }

        RoundedButton {
            objectName: "infoButton"
            Accessible.name: "Information"
            anchors.right: parent.right
            asset: "icon_info.svg"
            foregroundColor: Kest.look.colors.iconsColor
            onTapped: infoSheet.dialog().open() // qmllint disable unqualified
        }
    }

    onStatusChanged: if (status === "success") completeDialog.dialog().open()

    Watch { id: inputWatch; holder: "assessmentInput"; argument: content.assessment }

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
        visible: content.inputState !== null
        assessment: content.assessment
        question: content.inputState ? content.styledQuestion(content.inputState.questionPieces) : ""
        questionFormat: Text.StyledText
        directions: !content.assessment ? ""
                  : content.assessment.assessment_video !== "" ? content.assessment.answering_directions
                  : content.assessment.assessment_question
        selectedValue: content.inputState ? content.inputState.answer : ""
        actionText: content.inputState ? content.inputState.actionText : ""
        actionEnabled: content.inputState !== null && content.inputState.isValid
        status: content.status
        controlKey: content.inputState ? content.inputState.controlKey : ""
        onValueChanged: answer => Kest.invoke("assessmentInput.addAnswer", [content.assessment, answer])
        onActionPressed: content.confirm()
    }

    DialogLoader { id: infoSheet; sourceComponent: AssessmenInfoDialog { assessment: content.assessment } } // qmllint disable unqualified
    DialogLoader { id: completeDialog; sourceComponent: AssessmentCompleteDialog { assessment: content.assessment } } // qmllint disable unqualified
}
