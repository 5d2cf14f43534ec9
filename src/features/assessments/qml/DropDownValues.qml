// Answer options as an accordion: opening an option's panel chooses it and shows its picture.
// The chosen option's header does not react to taps; closing a panel keeps the choice.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Assessments

KestExpansionPanelList {
    id: dropDown

    property assessment assessment
    readonly property list<assessmentOption> options: assessment.availableAssessmentValues
    property string selectedValue

    signal valueChanged(string answer)

    iconColor: Kest.look.colors.assessments
    onExpansionToggled: (index, isExpanded) => {
        if (!isExpanded)
            return
        dropDown.selectedValue = dropDown.options[index].value
        dropDown.valueChanged(dropDown.selectedValue)
    }

    Repeater {
        model: dropDown.options

        KestExpansionPanelRadio {
            id: panel

            required property assessmentOption modelData

            objectName: "dropDownOption"
            Accessible.name: modelData.description
            value: modelData.id
            canTapOnHeader: modelData.value !== dropDown.selectedValue
            backgroundColor: Kest.look.colors.assessmentsLight
            elevation: Kest.look.colors.hideDropShadow ? 0 : 3
            header: Component {
                Item {
                    implicitHeight: description.implicitHeight + 48

                    KestText {
                        id: description

                        x: 16
                        y: 24
                        width: parent.width - 32
                        role: "body_large"
                        text: panel.modelData.description
                    }
                }
            }
            body: Component {
                Item {
                    implicitHeight: 160

                    Rectangle {
                        anchors.fill: parent
                        radius: Corners.small
                        color: "white"
                        Rectangle { width: parent.width; height: Corners.small; color: "white" }
                    }

                    CachedImage {
                        anchors.centerIn: parent
                        width: 55
                        height: 160
                        imageUrl: panel.modelData.assessmentValueImage
                    }
                }
            }
        }
    }
}
