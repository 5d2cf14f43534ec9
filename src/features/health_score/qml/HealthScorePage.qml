// The health score: loading placeholder, error screen or the score with the flagged segments.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    Watch { id: scoreWatch; holder: "healthScore" }

    Loader {
        anchors.fill: parent
        sourceComponent: scoreWatch.hasError ? failure
                       : scoreWatch.loading || !scoreWatch.hasValue ? loading : content
    }

    Component { id: loading; HealthScoreScreenLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component { id: content; HealthScoreScreenContent { healthScore: scoreWatch.value } } // qmllint disable unqualified
}
