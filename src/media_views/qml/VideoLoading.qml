// The placeholder of a video that is not ready yet: a shimmer over a white box with the medium
// rounded corners, filling the width.
import QtQuick
import Kest.Components

Item {
    id: loading

    implicitWidth: 300
    implicitHeight: 375

    Shimmer {
        id: shimmer
        anchors.fill: parent
    }

    PlaceholderBlock {
        anchors.fill: parent
        shimmer: shimmer
        radius: Corners.medium
    }
}
