// The user's prescriptions by body segment: the loading list (also while reloading), the error
// screen or the list itself.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Prescriptions

Item {
    PrescriptionsWatch { id: prescriptionsWatch }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: prescriptionsWatch.hasError ? failure
                       : prescriptionsWatch.loading || !prescriptionsWatch.hasValue ? loading : content
    }

    Component { id: loading; PrescriptionsLoadingList {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: content
        PrescriptionsContentList { prescriptions: prescriptionsWatch.value }
    }
}
