// A picture by URL in a box of the size given: from the media file cache when it holds a copy,
// otherwise from the network (while a copy downloads for next time). A progress indicator shows
// while it loads and an error icon if it fails; an empty URL shows the empty-image picture and
// asks for nothing. Only what is shown is made: a list of pictures makes no stand-ins, marks or
// indicators for pictures that have no need of them, and the indicator is made between frames.
// With a `radius`, the picture and the empty-image picture are cut to those corners; a
// `background` (the opaque colour around the box, when known) lets a picture from the network be
// cut without a shader (see RoundedImage).
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

Item {
    id: root

    property string imageUrl
    // Stretch, PreserveAspectFit or PreserveAspectCrop, centred.
    property int fillMode: Image.PreserveAspectFit
    property real radius: 0
    property color background: "transparent"

    implicitWidth: 180
    implicitHeight: 180

    BoundLoader {
        anchors.fill: parent
        active: root.imageUrl === ""
        sourceComponent: EmptyImage { radius: root.radius > 0 ? root.radius : Corners.small }
    }

    BoundLoader {
        anchors.fill: parent
        active: root.imageUrl !== ""
        sourceComponent: Item {
            CachedFileWatch {
                id: lookup
                url: root.imageUrl
            }

            RoundedImage {
                id: image

                anchors.fill: parent
                radius: root.radius
                background: root.background
                fillMode: root.fillMode
                asynchronous: true
                source: {
                    if (lookup.loading || (!lookup.hasValue && !lookup.hasError))
                        return ""
                    return lookup.hasValue && lookup.value !== "" ? "file://" + lookup.value
                                                                 : root.imageUrl
                }
            }

            BoundLoader {
                anchors.centerIn: parent
                active: image.status !== Image.Ready && image.status !== Image.Error
                asynchronous: true
                sourceComponent: ProgressIndicator { objectName: "imageLoading" }
            }

            BoundLoader {
                anchors.centerIn: parent
                width: 24
                height: 24
                active: image.status === Image.Error
                sourceComponent: TintedIcon {
                    objectName: "imageError"
                    asset: "icon_close.svg"
                    color: "#FF757575"
                }
            }
        }
    }
}
