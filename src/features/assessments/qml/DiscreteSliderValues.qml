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
    readonly property list<assessmentOption> options: assessment.availableAssessmentValues
    property real currentSliderValue: 1
    property list<string> imageList
    readonly property bool tall: Window.height >= 670

    signal valueChanged(string answer)

    Component.onCompleted: {
        const images = []
        for (const option of options)
            images.push(option.assessmentValueImage)
        imageList = images
    }
    width: parent ? parent.width : 327

    CachedImage {
        objectName: "optionImage"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 305
        height: 325
        imageUrl: discrete.imageList.length > 0 ? discrete.imageList[discrete.currentSliderValue - 1] : ""
        Accessible.role: Accessible.Graphic
        Accessible.name: discrete.options.length > 0 ? discrete.options[discrete.currentSliderValue - 1].description : ""
    }

    Item { width: 1; height: discrete.tall ? 48 : 0 }

    CustomSlider {
        objectName: "answerSlider"
        width: parent.width
        values: [discrete.currentSliderValue]
        min: 1
        max: Math.max(1, discrete.options.length)
        valueText: discrete.options.length > 0 ? discrete.options[Math.round(value) - 1].description : ""
        onDragCompleted: position => {
            discrete.currentSliderValue = position
            discrete.valueChanged(discrete.options[position - 1].value)
        }
    }
}
