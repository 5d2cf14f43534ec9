// The ready-made sessions while they load: a title bar and six tiles under a shimmer.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components

StackScaffold {
    backgroundColor: Kest.look.colors.sessionLight

    Shimmer {
        id: loadingShimmer

        x: 24
        y: 19
        width: parent.width - 48
        height: shapes.height

        Column {
            id: shapes

            width: parent.width
            spacing: 24

            PlaceholderBlock { shimmer: loadingShimmer; anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 36 }

            Grid {
                id: grid

                width: parent.width
                columns: 2
                rowSpacing: 24
                columnSpacing: 8

                Repeater {
                    model: 6

                    Column {
                        width: (grid.width - grid.columnSpacing) / 2
                        height: 180
                        spacing: 8

                        PlaceholderBlock { shimmer: loadingShimmer; width: parent.width; height: 180 - 16; radius: Corners.medium }
                        PlaceholderBlock { shimmer: loadingShimmer; width: 80; height: 8 }
                    }
                }
            }
        }
    }
}
