// The prescription player's audio settings sheet.
import QtQuick
import Kest.Media

AudioSettingsSheet {
    kind: ExerciseSession.Kind.prescription
    explanation: "Select the types of audio you'd like to hear during each exercise."
    confirmLabel: "CONFIRM"
}
