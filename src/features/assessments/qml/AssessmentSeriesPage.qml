// A series, one question at a time: back goes to the previous question (or closes the page on
// the first), the close button asks before leaving, and the series-complete dialog follows a
// successful submission. A series with nothing to ask shows the error screen.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    id: page

    property var serieId: 0

    readonly property var series: seriesWatch.hasValue ? seriesWatch.value : null
    readonly property string status: series ? series.status : "initial"

    onStatusChanged: if (status === "success") completeDialog.dialog().open()

    Watch { id: seriesWatch; holder: "assessmentSeries"; argument: page.serieId }

    Loader {
        anchors.fill: parent
        sourceComponent: page.series ? content : seriesWatch.hasError ? failure : null
    }

    Component { id: failure; ErrorScreen {} }

    Component {
        id: content

        KestScaffold {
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
                        if (page.series.currentNumberQuestion === 1) // qmllint disable unqualified
                            Kest.navigator.goBackOrExit()
                        else
                            Kest.invoke("assessmentSeries.previous", [page.serieId])
                    }
                }

                AppBarTitleBox {
                    anchors.centerIn: parent
                    role: "label_medium"
                    text: "QUESTION " + page.series.currentNumberQuestion + "/" + page.series.totalQuestions // qmllint disable unqualified
                }

                RoundedButton {
                    objectName: "seriesClose"
                    Accessible.name: "Close"
                    anchors.right: parent.right
                    asset: "icon_close.svg"
                    foregroundColor: Kest.look.colors.iconsColor
                    hideShadow: Kest.look.colors.hideDropShadow
                    onTapped: leaveDialog.dialog().show() // qmllint disable unqualified
                }
            }

            AssessmentInputContent {
                anchors.fill: parent
                assessment: page.series.currentAssessment // qmllint disable unqualified
                question: page.series.currentAssessment.label // qmllint disable unqualified
                selectedValue: page.series.currentAnswerQuestion // qmllint disable unqualified
                actionText: page.series.actionText // qmllint disable unqualified
                actionEnabled: page.series.currentAnswerQuestion !== "" // qmllint disable unqualified
                status: page.series.status // qmllint disable unqualified
                controlKey: String(page.series.currentAssessment.id) // qmllint disable unqualified
                onValueChanged: answer => Kest.invoke("assessmentSeries.addAnswer", [page.serieId, answer])
                onActionPressed: Kest.invoke("assessmentSeries.proceed", [page.serieId]) // qmllint disable unqualified
            }
        }
    }

    DialogLoader { id: leaveDialog; sourceComponent: LeaveSeriesDialog {} }
    DialogLoader { id: completeDialog; sourceComponent: AssessmentSeriesCompleteDialog { assessmentInfo: page.series ? page.series.assessmentInfo : null } } // qmllint disable unqualified
}
