// The health score: loading placeholder, error screen or the score with the flagged segments.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.HealthScore

Item {
    HealthScoreWatch { id: scoreWatch }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: scoreWatch.hasError ? failure
                       : scoreWatch.loading || !scoreWatch.hasValue ? loading : content
    }

    Component { id: loading; HealthScoreScreenLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: content

        HealthScoreScreenContent {
            healthScore: scoreWatch.value
            onListChosen: all => scoreWatch.setList(all)
        }
    }
}
