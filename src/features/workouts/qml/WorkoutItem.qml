// A ready-made session as a tile: its picture, 160 square, over its name.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

TemplateTile {
    id: item

    width: 160
    height: column.height + 8
    color: "transparent"
    shadow.visible: false

    Column {
        id: column

        width: parent.width
        spacing: 8

        CachedImage {
            width: 160
            height: 160
            imageUrl: item.workoutTemplate.link_to_image
            fillMode: Image.PreserveAspectCrop
            clip: true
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
