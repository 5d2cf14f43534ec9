// The workout's audio settings sheet.
import QtQuick

AudioSettingsSheet {
    switches: "audioSettings"
    explanation: "Select the types of audio you’d like to hear during each exercise."
    confirmLabel: "Confirm"
}
