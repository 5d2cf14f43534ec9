// The user's prescriptions by body segment: the loading list (also while reloading), the error
// screen or the list itself.
import QtQuick
import Kest.Components
import Kest.Prescriptions

Item {
    PrescriptionsWatch { id: prescriptionsWatch }

    Loader {
        anchors.fill: parent
        sourceComponent: prescriptionsWatch.hasError ? failure
                       : prescriptionsWatch.loading || !prescriptionsWatch.hasValue ? loading : content
    }

    Component { id: loading; PrescriptionsLoadingList {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: content
        PrescriptionsContentList { prescriptions: prescriptionsWatch.value } // qmllint disable unqualified
    }
}
