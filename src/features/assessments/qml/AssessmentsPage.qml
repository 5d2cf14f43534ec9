// The assessment list: shimmer rows while it loads for the first time, the error screen, or the
// categories. While the list loads again (after a submission) the rows already shown stay.
import QtQuick
import Kest.Components
import Kest.Assessments

Item {
    AssessmentsWatch { id: listWatch }

    Loader {
        anchors.fill: parent
        sourceComponent: listWatch.hasError ? failure : listWatch.hasValue ? content : loading
    }

    Component { id: loading; AssessmentsLoadingList {} }
    Component { id: failure; ErrorScreen {} }
    Component { id: content; AssessmentsContentList { assessmentList: listWatch.value } } // qmllint disable unqualified
}
