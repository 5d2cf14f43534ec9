// The questionnaire: one tile per question, each enabled once the question before it is
// answered, and "BUILD SESSION" once enough answers are chosen. Building closes every tile and
// opens the loading page. A tap on an answer is reported as `answerToggled`.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Workouts

KestScaffold {
    id: page

    property questionnaire questionnaire
    // Grows with every build; a new value rebuilds the list with every tile closed.
    property int currentKey: 0

    signal answerToggled(double questionId, double answerId)

    backgroundColor: Kest.look.colors.sessionLight
    heightTop: 200
    contentTopPadding: 72
    appBar: BackButtonRow {}
    floatingActionButton: KestButton {
        objectName: "buildSessionButton"
        text: "BUILD SESSION"
        color: Kest.look.colors.session
        enabled: valid.hasValue && valid.value
        onTapped: page.build()
    }

    function build(): void {
        currentKey += 1
        valid.build()
        Kest.navigator.push("buildr-session-loading")
    }

    ValidWorkoutBuildrWatch { id: valid }

    Flickable {
        id: scroller

        Accessible.role: Accessible.List
        Accessible.name: "Session Builder"

        AccessibleScrolling { flickable: scroller }

        anchors.fill: parent
        contentHeight: column.height + 80
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            width: parent.width
            spacing: 16

            Item { width: 1; height: 91 - 72 }

            ShadowedText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "headline_large"
                color: Kest.look.colors.session
                text: "Session Builder"
            }

            Repeater {
                // One list per key: a new key makes a new list with every tile closed.
                model: [page.currentKey]

                ExpandedTileList {
                    required property int modelData

                    objectName: "list-questions-" + modelData
                    width: column.width
                    itemCount: page.questionnaire.questions.length
                    maxOpened: 1
                    shrinkWrap: true
                    delegate: QuestionTile {
                        required property int index
                        required property ExpandedTileController modelData

                        controller: modelData
                        // The question before this one (this one for the first).
                        readonly property workoutQuestion previous: page.questionnaire.questions[Math.max(0, index - 1)]

                        question: page.questionnaire.questions[index]
                        // The first question always; the others once the one before is answered.
                        enabled: index === 0 || previous.answersSelected !== ""
                        onAnswerToggled: answerId => page.answerToggled(question.id, answerId)
                    }
                }
            }
        }
    }
}
