// A tappable ready-made session: a tap chooses its template, then opens the loading page, which
// asks for a workout generated from it.
import QtQuick
import Kest.Ui
import Kest.Components

RoundedContainer {
    id: tile

    property var workoutTemplate: ({ id: 0, name: "", link_to_image: "", duration: 0, description: "" })

    objectName: "workout-" + workoutTemplate.id
    tappable: true
    Accessible.name: workoutTemplate.name
    onTapped: {
        Kest.invoke("workouts.selectTemplate", [workoutTemplate.id])
        Kest.navigator.push("buildr-session-loading")
    }
}
