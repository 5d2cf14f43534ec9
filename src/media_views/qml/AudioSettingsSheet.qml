// A sheet of audio switches: the title, an explanation, the three switches of one set (`kind`)
// and a confirm button. Every change applies at once.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

Column {
    id: sheet

    property alias kind: settings.kind
    property string explanation
    property string confirmLabel: "Confirm"

    signal confirm()

    width: parent ? parent.width : 300
    spacing: 16

    AudioSwitchesWatch { id: settings }

    KestText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        role: "headline_medium"
        text: "Audio Settings"
    }

    KestText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 260)
        horizontalAlignment: Text.AlignHCenter
        text: sheet.explanation
    }

    CircleCheckboxListTile {
        objectName: "audioNameSwitch"
        width: sheet.width
        title: "Exercise Name"
        subtitle: "Exercise name at beginning of set"
        value: settings.value.audioName
        onToggled: settings.setAudioName()
    }

    CircleCheckboxListTile {
        objectName: "timingCuesSwitch"
        width: sheet.width
        title: "Timing Cues"
        subtitle: "Countdowns and half-way notifications"
        value: settings.value.timingCues
        onToggled: settings.setTimingCues()
    }

    CircleCheckboxListTile {
        objectName: "formTipsSwitch"
        width: sheet.width
        title: "Form Tips"
        subtitle: "Guidance on setting up each exercise "
        value: settings.value.formTips
        onToggled: settings.setFormTips()
    }

    KestButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 300)
        text: sheet.confirmLabel
        onTapped: sheet.confirm()
    }
}
