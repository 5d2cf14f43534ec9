// The questionnaire while it loads: shimmer shapes where the title and the four questions go.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components

KestScaffold {
    backgroundColor: Kest.look.colors.sessionLight
    heightTop: 100
    contentTopPadding: 72
    appBar: BackButtonRow {}

    Shimmer {
        id: loadingShimmer

        x: 16
        width: parent.width - 32
        height: shapes.height

        Column {
            id: shapes

            width: parent.width
            spacing: 8

            PlaceholderBlock { shimmer: loadingShimmer; anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 30 }
            Repeater {
                model: 4
                PlaceholderBlock { shimmer: loadingShimmer; width: shapes.width; height: 85; radius: Corners.medium }
            }
        }
    }
}
