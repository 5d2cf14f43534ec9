// Answer options as an accordion: opening an option's panel chooses it and shows its picture.
// The chosen option's header does not react to taps; closing a panel keeps the choice.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

KestExpansionPanelList {
    id: list

    property var options: []
    property string selectedValue

    signal valueChanged(string answer)

    iconColor: Kest.look.colors.assessments
    onExpansionToggled: (index, isExpanded) => {
        if (!isExpanded)
            return
        list.selectedValue = list.options[index].value
        list.valueChanged(list.selectedValue)
    }

    Repeater {
        model: list.options

        KestExpansionPanelRadio {
            id: panel

            required property var modelData

            objectName: "dropDownOption"
            Accessible.name: modelData.description
            value: modelData.id
            canTapOnHeader: modelData.value !== list.selectedValue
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
                        text: panel.modelData.description // qmllint disable unqualified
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
                        imageUrl: panel.modelData.assessment_value_image // qmllint disable unqualified
                    }
                }
            }
        }
    }
}
