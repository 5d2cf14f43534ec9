// The layout of one question: the question, the directions, the answer control of the
// assessment's type and, docked at the bottom, the action (a spinner while submitting). A new
// `controlKey` starts the answer control afresh (a new question, or the other side).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kest.Ui
import Kest.Components
import Kest.Assessments

Item {
    id: layout

    property assessment assessment
    property string question
    property int questionFormat: Text.PlainText
    property string directions
    property string selectedValue
    property string actionText
    property bool actionEnabled: false
    property int status: FormSubmission.Status.initial
    property string controlKey

    signal valueChanged(string answer)
    signal actionPressed()

    readonly property string answerType: assessment.assessmentType

    Flickable {
        id: flickable

        anchors.fill: parent
        contentHeight: column.height
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column

            x: 24
            width: parent.width - 48

            Item { width: 1; height: 24 }

            FittedText {
                objectName: "question"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "headline_medium"
                color: Kest.look.colors.kestNavy
                textFormat: layout.questionFormat
                text: layout.question
            }

            Item { width: 1; height: 8 }

            KestText {
                width: parent.width
                visible: layout.directions !== ""
                horizontalAlignment: Text.AlignHCenter
                role: "body_large"
                text: layout.directions
            }

            Item { width: 1; height: 24 }

            // Its model changes with the key, which recreates the control.
            Repeater {
                model: [layout.controlKey]

                BoundLoader {
                    objectName: "answerControl"
                    width: column.width
                    sourceComponent: layout.answerType === "Drop-down" ? dropDown
                                   : layout.answerType === "Video-Slider" ? videoSlider
                                   : layout.answerType === "Multiple Choice" ? multipleChoice
                                   : layout.answerType === "Discrete slider" ? discreteSlider
                                   : null
                }
            }

            Item { width: 1; height: 96 }
        }
    }

    Component {
        id: dropDown
        DropDownValues { assessment: layout.assessment; onValueChanged: answer => layout.valueChanged(answer) }
    }
    Component {
        id: videoSlider
        VideoSliderValues {
            videoUrl: layout.assessment.assessmentVideo
            videoName: layout.assessment.label
            // Its slider shows with its frame above the docked button, but the frame is never
            // lower than 200.
            maximumHeight: Math.max(200 + 30 + 40, flickable.height - (parent ? parent.y : 0) - 96)
            onValueChanged: answer => layout.valueChanged(answer)
        }
    }
    Component {
        id: multipleChoice
        MultipleChoiceValues {
            assessment: layout.assessment
            selectedValue: layout.selectedValue
            onValueChanged: answer => layout.valueChanged(answer)
        }
    }
    Component {
        id: discreteSlider
        DiscreteSliderValues { assessment: layout.assessment; onValueChanged: answer => layout.valueChanged(answer) }
    }

    ProgressIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        visible: layout.status === FormSubmission.Status.inProgress
    }

    KestButton {
        // Pinned to the page's foot: nothing of the page may lie under it.
        readonly property bool docked: true

        objectName: "answerAction"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 250
        height: 50
        visible: layout.status !== FormSubmission.Status.inProgress
        enabled: layout.actionEnabled
        text: layout.actionText
        onTapped: layout.actionPressed()
    }
}
