// A screen's own player of one clip, drawn at the clip's aspect ratio inside the space given.
// The source (`url`, or the cached `file` when there is one) is read once, when created.
import QtQuick
import Kest.Media

Item {
    id: clip

    // A picture that carries meaning: where it is used, it is named (Accessible.name).
    Accessible.role: Accessible.Graphic

    property string url
    property string file
    property bool autoPlay: true
    property bool fetchAfterStreaming: false
    readonly property bool initialized: video.initialized
    readonly property bool failed: video.failed
    readonly property real aspectRatio: video.aspectRatio
    readonly property int durationSeconds: video.durationSeconds

    function seekToSecond(seconds: int): void { video.seekToSecond(seconds) }

    VideoView {
        id: output
        anchors.fill: parent
    }

    OwnedVideo {
        id: video
        url: clip.url
        file: clip.file
        autoPlay: clip.autoPlay
        fetchAfterStreaming: clip.fetchAfterStreaming
        output: output
    }
}
