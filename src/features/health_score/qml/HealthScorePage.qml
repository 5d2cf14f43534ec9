// The health score: loading placeholder, error screen or the score with the flagged segments.
import QtQuick
import Kest.Components
import Kest.HealthScore

Item {
    HealthScoreWatch { id: scoreWatch }

    Loader {
        anchors.fill: parent
        sourceComponent: scoreWatch.hasError ? failure
                       : scoreWatch.loading || !scoreWatch.hasValue ? loading : content
    }

    Component { id: loading; HealthScoreScreenLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: content

        HealthScoreScreenContent {
            healthScore: scoreWatch.value // qmllint disable unqualified
            onListChosen: all => scoreWatch.setList(all) // qmllint disable unqualified
        }
    }
}
