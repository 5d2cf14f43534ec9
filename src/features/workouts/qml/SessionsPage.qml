// The ready-made sessions (route "minis"): the placeholder while they load, the common error
// screen on failure, the page's content otherwise.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    Watch { id: pregenerated; holder: "workoutPregenerated" }

    Loader {
        anchors.fill: parent
        sourceComponent: pregenerated.hasError ? failure
                       : pregenerated.hasValue ? content : loading
    }

    Component { id: loading; WorkoutPregeneratedLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component { id: content; WorkoutPregeneratedContent { sessions: pregenerated.value } } // qmllint disable unqualified
}
