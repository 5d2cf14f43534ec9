// The health score while it loads: shimmer shapes where the title, card and rows will be.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components

StackScaffold {
    backgroundColor: Qt.rgba(Kest.look.colors.kestNavy.r, Kest.look.colors.kestNavy.g, Kest.look.colors.kestNavy.b, 0.1)

    Shimmer {
        id: loadingShimmer

        x: 24
        width: parent.width - 48
        height: shapes.height

        Column {
            id: shapes

            width: parent.width
            spacing: 16

            TitlePlaceholder { width: 200 }
            PlaceholderBlock { shimmer: loadingShimmer; anchors.horizontalCenter: parent.horizontalCenter; width: 275; height: 245; radius: Corners.small }
            PlaceholderBlock { shimmer: loadingShimmer; width: 200; height: 24 }
            Repeater {
                model: 4
                PlaceholderBlock { shimmer: loadingShimmer; width: 110; height: 50; radius: Corners.small }
            }
        }
    }
}
