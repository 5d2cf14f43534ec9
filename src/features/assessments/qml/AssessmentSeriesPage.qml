// A series, one question at a time (AssessmentSeriesContent); the series-complete dialog follows
// a successful submission. A series with nothing to ask shows the error screen.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Assessments

Item {
    id: page

    // NaN until the route gives it: no series to show.
    property double serieId: NaN

    readonly property int status: serieWatch.value.status

    onStatusChanged: if (status === FormSubmission.Status.success) completeDialog.dialog().open()

    AssessmentSeriesWatch { id: serieWatch; serieId: page.serieId }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: serieWatch.hasValue ? content : serieWatch.hasError ? failure : null
    }

    Component { id: failure; ErrorScreen {} }
    Component {
        id: content

        AssessmentSeriesContent {
            series: serieWatch.value
            onAnswerChosen: answer => serieWatch.addAnswer(answer)
            onPreviousAsked: serieWatch.previous()
            onProceedAsked: serieWatch.proceed()
        }
    }

    DialogLoader { id: completeDialog; sourceComponent: AssessmentSeriesCompleteDialog { assessmentInfo: serieWatch.value.assessmentInfo } }
}
