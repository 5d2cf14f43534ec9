// The question of a series on screen: back goes to the previous question (or closes the page on
// the first), the close button asks before leaving. What the user does goes to the series.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Assessments

KestScaffold {
    id: content

    property assessmentSeries series

    signal answerChosen(string answer)
    signal previousAsked()
    signal proceedAsked()

    backgroundColor: Kest.look.colors.assessmentsLight
    heightTop: 72
    contentTopPadding: 80
    appBar: Item {
        height: 35

        RoundedButton {
            objectName: "seriesBack"
            Accessible.name: "Back"
            asset: "icon_arrow_back.svg"
            foregroundColor: Kest.look.colors.iconsColor
            hideShadow: Kest.look.colors.hideDropShadow
            onTapped: {
                if (content.series.currentNumberQuestion === 1)
                    Kest.navigator.goBackOrExit()
                else
                    content.previousAsked()
            }
        }

        AppBarTitleBox {
            anchors.centerIn: parent
            role: "label_medium"
            text: "QUESTION " + content.series.currentNumberQuestion + "/" + content.series.totalQuestions
        }

        RoundedButton {
            objectName: "seriesClose"
            Accessible.name: "Close"
            anchors.right: parent.right
            asset: "icon_close.svg"
            foregroundColor: Kest.look.colors.iconsColor
            hideShadow: Kest.look.colors.hideDropShadow
            onTapped: leaveDialog.dialog().show()
        }
    }

    AssessmentInputContent {
        anchors.fill: parent
        assessment: content.series.currentAssessment
        question: content.series.currentAssessment.label
        selectedValue: content.series.currentAnswerQuestion
        actionText: content.series.actionText
        actionEnabled: content.series.currentAnswerQuestion !== ""
        status: content.series.status
        controlKey: String(content.series.currentAssessment.id)
        onValueChanged: answer => content.answerChosen(answer)
        onActionPressed: content.proceedAsked()
    }

    DialogLoader { id: leaveDialog; sourceComponent: LeaveSeriesDialog {} }
}
