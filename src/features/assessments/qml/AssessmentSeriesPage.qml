// A series, one question at a time (AssessmentSeriesContent); the series-complete dialog follows
// a successful submission. A series with nothing to ask shows the error screen.
import QtQuick
import Kest.Components
import Kest.Assessments

Item {
    id: page

    // NaN until the route gives it: no series to show.
    property double serieId: NaN

    readonly property int status: serieWatch.value.status

    onStatusChanged: if (status === FormSubmission.Status.success) completeDialog.dialog().open()

    AssessmentSeriesWatch { id: serieWatch; serieId: page.serieId }

    Loader {
        anchors.fill: parent
        sourceComponent: serieWatch.hasValue ? content : serieWatch.hasError ? failure : null
    }

    Component { id: failure; ErrorScreen {} }
    Component {
        id: content

        AssessmentSeriesContent {
            series: serieWatch.value // qmllint disable unqualified
            onAnswerChosen: answer => serieWatch.addAnswer(answer) // qmllint disable unqualified
            onPreviousAsked: serieWatch.previous() // qmllint disable unqualified
            onProceedAsked: serieWatch.proceed() // qmllint disable unqualified
        }
    }

    DialogLoader { id: completeDialog; sourceComponent: AssessmentSeriesCompleteDialog { assessmentInfo: serieWatch.value.assessmentInfo } } // qmllint disable unqualified
}
