// One question of the session builder as an expandable tile: its icon, type and chosen answers
// in the header, the completed mark once answered, and the answer buttons inside; a tap on one
// is reported as `answerToggled`.
// Each part the tile's loaders make takes the question once.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Workouts

ExpandedTile {
    id: tile

    property workoutQuestion question

    signal answerToggled(double answerId)

    // Answer buttons are sized by the kind of question; one wider than the tile (a body area on a
    // small phone) takes the tile's width.
    readonly property size buttonSize: question.type === "Equipment" ? Qt.size(140, 40)
                                     : question.type === "Body Area" ? Qt.size(350, 53)
                                     : question.type === "Focus" ? Qt.size(93, 166)
                                     : Qt.size(75, 75)

    objectName: "question-" + question.id
    Accessible.name: question.type

    title: Row {
        id: titleRow

        readonly property workoutQuestion question: tile.question

        spacing: 12

        AssetIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            path: titleRow.question.icon
        }

        // Three fifths and two fifths of the row; the answers go under the type where the row
        // cannot hold both their longest words at their roles' sizes (a small phone at a large
        // text scale).
        Grid {
            id: titleGrid

            readonly property real free: titleRow.width - 26 - titleRow.spacing
            readonly property bool tight: (type.widestWord + answersSelected.widestWord) / Kest.look.textScale + 4 > free

            anchors.verticalCenter: parent.verticalCenter
            width: free
            columns: tight ? 1 : 2
            verticalItemAlignment: Grid.AlignVCenter

            FittedText {
                id: type

                width: titleGrid.tight ? titleGrid.free : titleGrid.free * 3 / 5
                role: "title_large"
                color: Kest.look.colors.kestNavy
                text: titleRow.question.type
            }

            FittedText {
                id: answersSelected

                width: titleGrid.tight ? titleGrid.free : titleGrid.free * 2 / 5
                role: "body_medium"
                text: titleRow.question.answersSelected
            }
        }
    }

    trailing: Item {
        id: mark

        readonly property bool answered: tile.question.answersSelected !== ""

        implicitWidth: answered ? 33 : 0
        implicitHeight: 25

        IconStatus {
            anchors.right: parent.right
            visible: mark.answered
            isComplete: true
            size: 25
        }
    }

    content: Column {
        id: details

        readonly property workoutQuestion question: tile.question

        spacing: 12

        Rectangle {
            width: parent.width
            height: 0.5
            color: Kest.look.colors.kestBlack
        }

        KestText {
            width: parent.width
            role: "body_medium"
            text: details.question.question
        }

        Flow {
            id: answers

            width: parent.width
            spacing: 8

            Repeater {
                model: details.question.answers

                CustomRectableButton {
                    required property questionAnswer modelData

                    objectName: "answer-" + tile.question.id + "-" + modelData.id
                    buttonSize: Qt.size(Math.min(tile.buttonSize.width, answers.width), tile.buttonSize.height)
                    text: modelData.description
                    selected: modelData.selected
                    onTapped: tile.answerToggled(modelData.id)
                }
            }
        }
    }
}
