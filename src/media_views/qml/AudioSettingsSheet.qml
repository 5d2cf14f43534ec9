// A sheet of audio switches: the title, an explanation, the three switches of one set (its holder
// and operations named by `switches`) and a confirm button. Every change applies at once.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

Column {
    id: sheet

    property string switches: "audioSettings"
    property string explanation
    property string confirmLabel: "Confirm"
    readonly property var flags: settings.hasValue ? settings.value : ({})

    signal confirm()

    width: parent ? parent.width : 300
    spacing: 16

    Watch {
        id: settings
        holder: sheet.switches
    }

    KestText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        role: "headline_medium"
        color: Kest.look.colors.kestNavy
        text: "Audio Settings"
    }

    KestText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 260)
        horizontalAlignment: Text.AlignHCenter
        text: sheet.explanation
    }

    Repeater {
        model: [
            { title: "Exercise Name", subtitle: "Exercise name at beginning of set",
              flag: "audioName", operation: "setAudioName" },
            { title: "Timing Cues", subtitle: "Countdowns and half-way notifications",
              flag: "timingCues", operation: "setTimingCues" },
            { title: "Form Tips", subtitle: "Guidance on setting up each exercise ",
              flag: "formTips", operation: "setFormTips" }
        ]

        CircleCheckboxListTile {
            required property var modelData
            objectName: modelData.flag + "Switch"
            width: sheet.width // qmllint disable unqualified
            color: Kest.look.colors.kestNavy
            title: modelData.title
            subtitle: modelData.subtitle
            value: sheet.flags[modelData.flag] === true // qmllint disable unqualified
            // The switch flips whatever the row asks for.
            onToggled: Kest.invoke(sheet.switches + "." + modelData.operation) // qmllint disable unqualified
        }
    }

    KestButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 300)
        text: sheet.confirmLabel
        onTapped: sheet.confirm()
    }
}
