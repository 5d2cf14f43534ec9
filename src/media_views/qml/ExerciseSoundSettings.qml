// The sound settings of an exercise screen: openSettings() pauses the exercise (unless the form tips
// show) and shows the screen's audio settings sheet in the module's dialog; confirming or closing
// plays on with a playlist rebuilt from the new settings.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

KestDialog {
    id: dialog

    property ExerciseSession session: null
    readonly property bool workout: session !== null && session.kind === ExerciseSession.Kind.workout

    title: "Audio Settings"

    function openSettings(): void {
        if (session)
            session.player.openSoundSettings()
        show()
    }

    onFinished: if (session) session.player.closeSoundSettings()

    BoundLoader {
        width: parent.width
        sourceComponent: dialog.workout ? workoutSheet : prescriptionSheet
    }

    Component {
        id: workoutSheet
        AudioSettingsContent { onConfirm: dialog.close() }
    }

    Component {
        id: prescriptionSheet
        PrescriptionAudioSettingsContent { onConfirm: dialog.close() }
    }
}
