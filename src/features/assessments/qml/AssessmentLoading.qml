// An assessment page while its assessment loads.
import QtQuick
import Kest.Ui
import Kest.Components

KestScaffold {
    backgroundColor: Kest.look.colors.assessmentsLight
    heightTop: 72
    contentTopPadding: 56

    ProgressIndicator {
        anchors.centerIn: parent
        width: 100
        height: 100
        color: Kest.look.colors.kestNavy
        lineWidth: 20
    }
}
