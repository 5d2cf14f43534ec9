// A ready-made session as a tile (a white rounded box with the usual shadow): its picture, 160
// square with rounded corners, over its name.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

TemplateTile {
    id: item

    width: 160
    height: column.height + 8

    Column {
        id: column

        width: parent.width
        spacing: 8

        CachedImage {
            width: 160
            height: 160
            imageUrl: item.workoutTemplate.linkToImage
            fillMode: Image.PreserveAspectCrop
            radius: Corners.medium
        }

        KestText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "body_medium"
            color: Kest.look.colors.kestNavy
            text: item.workoutTemplate.name
        }
    }
}
