// An illustrative clip: the module's shared, muted, looping player for the URL, centred at its
// aspect ratio in a box `height` high. A progress indicator shows until it plays, and the
// empty-video picture when it cannot.
import QtQuick
import Kest.Components
import Kest.Media

Item {
    id: widget

    // A picture that carries meaning: where it is used, it is named (Accessible.name).
    Accessible.role: Accessible.Graphic

    property string url
    readonly property bool initialized: shared.initialized
    readonly property bool failed: shared.failed

    implicitWidth: 300
    implicitHeight: 375
    height: 375

    SharedVideo {
        id: shared
        url: widget.url
        output: output
    }

    VideoView {
        id: output
        anchors.fill: parent
        visible: shared.initialized
    }

    ProgressIndicator {
        anchors.centerIn: parent
        visible: !shared.failed && !shared.initialized
    }

    EmptyVideo {
        anchors.fill: parent
        visible: shared.failed
    }
}
