// The exercise screen while its exercise or video loads: shimmering shapes in the screen's
// arrangement.
import QtQuick
import Kest.Ui
import Kest.Components

KestScaffold {
    backgroundColor: Kest.look.colors.prescriptionsLight
    heightTop: 72
    contentTopPadding: 120

    Shimmer {
        id: loadingShimmer

        width: parent.width
        height: parent.height

        PlaceholderBlock { shimmer: loadingShimmer; anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 225; height: 110; radius: Corners.medium }
        PlaceholderBlock { shimmer: loadingShimmer; anchors.horizontalCenter: parent.horizontalCenter; y: 126; width: 100; height: 50 }
        PlaceholderBlock { shimmer: loadingShimmer; anchors.horizontalCenter: parent.horizontalCenter; y: 192; width: 300; height: 300; radius: Corners.small }
        PlaceholderBlock { shimmer: loadingShimmer; anchors.horizontalCenter: parent.horizontalCenter; y: 508; width: 300; height: 125; radius: Corners.small }
        PlaceholderBlock { shimmer: loadingShimmer; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 16; width: 160; height: 20 }
    }
}
