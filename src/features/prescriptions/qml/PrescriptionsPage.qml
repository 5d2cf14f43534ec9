// The user's prescriptions by body segment: the loading list (also while reloading), the error
// screen or the list itself.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    Watch { id: prescriptions; holder: "prescriptions" }

    Loader {
        anchors.fill: parent
        sourceComponent: prescriptions.hasError ? failure
                       : prescriptions.loading || !prescriptions.hasValue ? loading : content
    }

    Component { id: loading; PrescriptionsLoadingList {} }
    Component { id: failure; ErrorScreen {} }
    Component { id: content; PrescriptionsContentList { bodySegmentExercises: prescriptions.value } } // qmllint disable unqualified
}
