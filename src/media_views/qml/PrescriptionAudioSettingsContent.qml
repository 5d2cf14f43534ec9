// The prescription player's audio settings sheet.
import QtQuick

AudioSettingsSheet {
    switches: "prescriptionAudioSettings"
    explanation: "Select the types of audio you'd like to hear during each exercise."
    confirmLabel: "CONFIRM"
}
