// The workout's audio settings sheet.
import QtQuick
import Kest.Media

AudioSettingsSheet {
    kind: ExerciseSession.Kind.workout
    explanation: "Select the types of audio you’d like to hear during each exercise."
    confirmLabel: "Confirm"
}
