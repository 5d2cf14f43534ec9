// The ready-made sessions (route "minis"): the placeholder while they load, the common error
// screen on failure, the page's content otherwise.
import QtQuick
import Kest.Components
import Kest.Workouts

Item {
    WorkoutPregeneratedWatch { id: pregenerated }

    Loader {
        anchors.fill: parent
        sourceComponent: pregenerated.hasError ? failure
                       : pregenerated.hasValue ? content : loading
    }

    Component { id: loading; WorkoutPregeneratedLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: content

        WorkoutPregeneratedContent {
            sessions: pregenerated.value // qmllint disable unqualified
            onTemplateChosen: templateId => pregenerated.selectTemplate(templateId) // qmllint disable unqualified
        }
    }
}
