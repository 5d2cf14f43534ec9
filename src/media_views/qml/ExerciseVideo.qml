// The exercise's clip, 375 high at its own aspect ratio, once its player is ready; until then a
// progress indicator (`showProgress`) or an empty box.
import QtQuick
import Kest.Components
import Kest.Media

Item {
    id: area

    // A picture that carries meaning: where it is used, it is named (Accessible.name).
    Accessible.role: Accessible.Graphic

    property ExerciseSession session: null
    property bool showProgress: true
    readonly property bool ready: session !== null && session.player !== null
                                  && session.player.videoReady

    implicitWidth: 390
    implicitHeight: 375

    onSessionChanged: if (session) session.output = output

    VideoView {
        id: output
        anchors.fill: parent
        visible: area.ready
        Component.onCompleted: if (area.session) area.session.output = output
    }

    ProgressIndicator {
        anchors.centerIn: parent
        visible: area.showProgress && !area.ready
    }
}
