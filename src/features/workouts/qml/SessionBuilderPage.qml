// The session builder (route "workout"): the questionnaire once loaded, its placeholder while it
// loads, the common error screen when it fails.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    Watch { id: questionnaire; holder: "buildrSessionInput" }

    Loader {
        anchors.fill: parent
        sourceComponent: questionnaire.hasError ? failure
                       : questionnaire.hasValue ? input : loading
    }

    Component { id: loading; SessionBuilderLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component { id: input; SessionBuilderInput { questions: questionnaire.value } } // qmllint disable unqualified
}
