// The assessment list: shimmer rows while it loads for the first time, the error screen, or the
// categories. While the list loads again (after a submission) the rows already shown stay.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Assessments

Item {
    AssessmentsWatch { id: listWatch }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: listWatch.hasError ? failure : listWatch.hasValue ? content : loading
    }

    Component { id: loading; AssessmentsLoadingList {} }
    Component { id: failure; ErrorScreen {} }
    Component { id: content; AssessmentsContentList { assessmentList: listWatch.value } }
}
