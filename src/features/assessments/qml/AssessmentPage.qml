// A single assessment by id: the spinner while it loads, the error screen, or its content.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    id: page

    property var assessmentId: 0

    Watch { id: assessmentWatch; holder: "assessment"; argument: page.assessmentId }

    Loader {
        anchors.fill: parent
        sourceComponent: assessmentWatch.hasError ? failure : assessmentWatch.hasValue ? content : loading
    }

    Component { id: loading; AssessmentLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component { id: content; AssessmentContent { assessment: assessmentWatch.value } } // qmllint disable unqualified
}
