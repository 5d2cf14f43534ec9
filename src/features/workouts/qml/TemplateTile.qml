// A tappable ready-made session: a tap chooses its template (`chosen`), then opens the loading
// page, which asks for a workout generated from it.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Workouts

RoundedContainer {
    id: tile

    property workoutTemplate workoutTemplate

    signal chosen()

    objectName: "workout-" + workoutTemplate.id
    tappable: true
    Accessible.name: workoutTemplate.name
    onTapped: {
        chosen()
        Kest.navigator.push("buildr-session-loading")
    }
}
