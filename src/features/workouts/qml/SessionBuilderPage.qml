// The session builder (route "workout"): the questionnaire once loaded, its placeholder while it
// loads, the common error screen when it fails.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Workouts

Item {
    BuildrSessionInputWatch { id: questionnaireWatch }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: questionnaireWatch.hasError ? failure
                       : questionnaireWatch.hasValue ? input : loading
    }

    Component { id: loading; SessionBuilderLoading {} }
    Component { id: failure; ErrorScreen {} }
    Component {
        id: input

        SessionBuilderInput {
            questionnaire: questionnaireWatch.value
            onAnswerToggled: (questionId, answerId) => questionnaireWatch.toggleAnswer(questionId, answerId)
        }
    }
}
