// The assessment list: shimmer rows while it loads for the first time, the error screen, or the
// categories. While the list loads again (after a submission) the rows already shown stay.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    Watch { id: listWatch; holder: "assessments" }

    Loader {
        anchors.fill: parent
        sourceComponent: listWatch.hasError ? failure : listWatch.hasValue ? content : loading
    }

    Component { id: loading; AssessmentsLoadingList {} }
    Component { id: failure; ErrorScreen {} }
    Component { id: content; AssessmentsContentList { categories: listWatch.value } } // qmllint disable unqualified
}
