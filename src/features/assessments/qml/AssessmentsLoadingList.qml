// The assessment list while it loads: a title bar and five rows shimmering.
import QtQuick
import Kest.Ui
import Kest.Components

KestScaffold {
    backgroundColor: Kest.look.colors.assessmentsLight
    heightTop: 220
    contentTopPadding: 72
    appBar: Item { height: 35; CustomBackButton {} }

    Shimmer {
        id: loadingShimmer

        x: 24
        width: parent.width - 48
        height: shapes.height

        Column {
            id: shapes

            width: parent.width
            spacing: 8

            PlaceholderBlock {
                shimmer: loadingShimmer
                x: 100
                width: Math.max(0, parent.width - 200)
                height: 36
            }
            Repeater {
                model: 5
                ListTileContentPlaceholder {}
            }
        }
    }
}
