// A clip looping with sound on its own player, from the cached `file` when there is one; the
// loading placeholder shows until the player is ready (also when it never becomes ready).
import QtQuick

Item {
    id: player

    property string url
    property string file

    implicitWidth: 300
    implicitHeight: 375

    VideoClip {
        id: clip
        // The picture that carries meaning is the player around it, named where it is used.
        Accessible.ignored: true
        anchors.fill: parent
        url: player.url
        file: player.file
        visible: initialized
    }

    VideoLoading {
        anchors.fill: parent
        visible: !clip.initialized
    }
}
