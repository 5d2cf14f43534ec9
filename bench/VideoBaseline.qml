// The baseline of a page playing video: one muted MediaPlayer, looping the clip it is given, in
// one VideoOutput, nothing else.
import QtQuick
import QtMultimedia

Rectangle {
    property alias source: player.source
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState

    color: "white"

    MediaPlayer {
        id: player
        videoOutput: output
        loops: MediaPlayer.Infinite
        onSourceChanged: play()
    }

    VideoOutput {
        id: output
        anchors.fill: parent
    }
}
