// The ready-made sessions (route "minis"): the placeholder while they load, the common error
// screen on failure, the page's content otherwise.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Workouts

Item {
    WorkoutPregeneratedWatch { id: pregenerated }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: pregenerated.hasError ? failure
                       : pregenerated.hasValue ? content : loading
    }

    Component { id: loading; WorkoutPregeneratedLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: content

        WorkoutPregeneratedContent {
            sessions: pregenerated.value
            onTemplateChosen: templateId => pregenerated.selectTemplate(templateId)
        }
    }
}
