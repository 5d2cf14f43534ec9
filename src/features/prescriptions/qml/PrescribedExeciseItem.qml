// One exercise card: its picture (or the empty-image picture) in a 150 x 150 rounded box that
// runs `tap` when tapped, and its name under it.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

Column {
    id: item

    property string title
    property string imageUrl

    signal tap()

    width: 150
    spacing: 8

    RoundedContainer {
        width: 150
        height: 150
        tappable: true
        Accessible.name: item.title
        onTapped: item.tap()

        CachedImage {
            anchors.fill: parent
            imageUrl: item.imageUrl
            fillMode: Image.PreserveAspectCrop
            radius: Corners.medium
        }
    }

    KestText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        role: "body_medium"
        text: item.title
    }
}
