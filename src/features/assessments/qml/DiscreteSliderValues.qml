// Answer options along a slider, each with its picture; nothing is reported before the first
// drag, though the slider starts on the first option.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Assessments

Column {
    id: discrete

    property assessment assessment
    readonly property int optionCount: assessment.availableAssessmentValues.length
    // The slider's position: the option shown, counted from 1.
    property real currentSliderValue: 1
    readonly property assessmentOption shownOption: assessment.optionAt(currentSliderValue - 1)
    readonly property bool tall: Window.height >= 670

    signal valueChanged(string answer)

    width: parent ? parent.width : 327

    CachedImage {
        objectName: "optionImage"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 305
        height: 325
        imageUrl: discrete.shownOption.assessmentValueImage
        Accessible.role: Accessible.Graphic
        Accessible.name: discrete.shownOption.description
    }

    Item { width: 1; height: discrete.tall ? 48 : 0 }

    CustomSlider {
        objectName: "answerSlider"
        width: parent.width
        values: [discrete.currentSliderValue]
        min: 1
        max: Math.max(1, discrete.optionCount)
        valueText: discrete.assessment.optionAt(Math.round(value) - 1).description
        onDragCompleted: position => {
            discrete.currentSliderValue = position
            discrete.valueChanged(discrete.assessment.optionAt(position - 1).value)
        }
    }
}
