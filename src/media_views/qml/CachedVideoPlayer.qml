// A clip by URL: looks up the cached copy first (the loading placeholder meanwhile), then plays
// it with sound from the device, or from the network while it downloads for next time.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

Item {
    id: root

    // A picture that carries meaning: where it is used, it is named (Accessible.name).
    Accessible.role: Accessible.Graphic

    property string url

    implicitWidth: 300
    implicitHeight: 375

    CachedFileWatch {
        id: lookup
        url: root.url
    }

    VideoLoading {
        anchors.fill: parent
        visible: !lookup.hasError && (lookup.loading || !lookup.hasValue)
    }

    KestText {
        anchors.centerIn: parent
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        visible: lookup.hasError
        text: "Oops, something unexpected happened"
    }

    BoundLoader {
        anchors.fill: parent
        active: lookup.hasValue && !lookup.loading && !lookup.hasError
        sourceComponent: KestVideoPlayer {
            url: root.url
            file: lookup.value
        }
    }
}
