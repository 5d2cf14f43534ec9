// Answer options as buttons, under the assessment's looping clip when it has one (then in two
// columns); the chosen option is outlined.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Assessments

Column {
    id: choices

    property assessment assessment
    readonly property string videoUrl: assessment.assessmentVideo
    property string selectedValue
    // Starts from the answer given earlier (a series question opened again).
    property string chosenValue
    readonly property int columns: videoUrl === "" ? 1 : 2

    signal valueChanged(string answer)

    Component.onCompleted: chosenValue = selectedValue
    width: parent ? parent.width : 327

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 250
        height: 235
        visible: choices.videoUrl !== ""
        clip: true

        BoundLoader {
            anchors.centerIn: parent
            width: parent.width
            active: choices.videoUrl !== ""
            sourceComponent: CachedVideoPlayerWidget { url: choices.videoUrl; Accessible.name: choices.assessment.label }
        }
    }

    Item { width: 1; height: 36; visible: choices.videoUrl !== "" }

    Grid {
        width: parent.width
        columns: choices.columns
        rowSpacing: 16
        columnSpacing: 8

        Repeater {
            model: choices.assessment.availableAssessmentValues

            Item {
                id: option

                required property assessmentOption modelData
                readonly property bool chosen: modelData.value === choices.chosenValue

                objectName: "choice"
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.description
                Accessible.checkable: true
                Accessible.checked: option.chosen
                // Both answer as a tap: a chosen option stays chosen.
                function accessibleToggleAction() { surface.tapped() }
                function accessiblePressAction() { surface.tapped() }
                width: (choices.width - (choices.columns - 1) * 8) / choices.columns
                // 80, taller where its text takes more lines (a large text scale).
                height: Math.max(80, description.implicitHeight + 16)

                Shadow {
                    anchors.fill: parent
                    radius: Corners.small
                    offsetX: 0
                    offsetY: 1
                    blur: 3
                }

                Rectangle {
                    objectName: "choiceFace"
                    anchors.fill: parent
                    radius: Corners.small
                    color: Kest.look.colors.kestBeige
                    border.width: 2
                    border.color: option.chosen ? Kest.look.colors.assessments : Kest.look.colors.kestBeige
                    antialiasing: true
                }

                TapSurface {
                    id: surface
                    anchors.fill: parent
                    radius: Corners.small
                    onTapped: {
                        choices.chosenValue = option.modelData.value
                        choices.valueChanged(option.modelData.value)
                    }
                }

                FittedText {
                    id: description

                    anchors.centerIn: parent
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    role: "body_large"
                    color: Kest.look.colors.kestBlack
                    text: option.modelData.description
                }
            }
        }
    }
}
