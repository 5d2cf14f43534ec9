// The questionnaire: one tile per question, each enabled once the question before it is
// answered, and "BUILD SESSION" once enough answers are chosen. Building closes every tile and
// opens the loading page.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

KestScaffold {
    id: page

    property var questions: []
    // Grows with every build; a new value rebuilds the list with every tile closed.
    property int currentKey: 0

    backgroundColor: Kest.look.colors.sessionLight
    heightTop: 200
    contentTopPadding: 72
    appBar: BackButtonRow {}
    floatingActionButton: KestButton {
        objectName: "buildSessionButton"
        text: "BUILD SESSION"
        color: Kest.look.colors.session
        enabled: valid.hasValue && valid.value === true // qmllint disable unqualified
        onTapped: page.build() // qmllint disable unqualified
    }

    function build() {
        currentKey += 1
        Kest.invoke("workouts.build")
        Kest.navigator.push("buildr-session-loading")
    }

    Watch { id: valid; holder: "validWorkoutBuildr" }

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
                    width: column.width // qmllint disable unqualified
                    itemCount: page.questions.length // qmllint disable unqualified
                    maxOpened: 1
                    shrinkWrap: true
                    delegate: QuestionTile {
                        required property int index
                        required property ExpandedTileController modelData

                        controller: modelData
                        question: page.questions[index] // qmllint disable unqualified
                        // The first question always; the others once the one before is answered.
                        enabled: index === 0 || page.questions[index - 1].answers_selected !== "" // qmllint disable unqualified
                    }
                }
            }
        }
    }
}
