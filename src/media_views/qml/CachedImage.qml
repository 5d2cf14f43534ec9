// A picture by URL in a box of the size given: from the media file cache when it holds a copy,
// otherwise from the network (while a copy downloads for next time). A progress indicator shows
// while it loads and an error icon if it fails; an empty URL shows the empty-image picture and
// asks for nothing. Only what is shown is made: a list of pictures makes no stand-ins, marks or
// indicators for pictures that have no need of them, and the indicator is made between frames.
import QtQuick
import QtQuick.Controls
import Kest.Ui
import Kest.Components

Item {
    id: root

    property string imageUrl
    property int fillMode: Image.PreserveAspectFit

    implicitWidth: 180
    implicitHeight: 180

    Loader {
        anchors.fill: parent
        active: root.imageUrl === ""
        sourceComponent: EmptyImage {}
    }

    Loader {
        anchors.fill: parent
        active: root.imageUrl !== ""
        sourceComponent: Item {
            Watch {
                id: lookup
                holder: "cachedFile"
                argument: root.imageUrl
            }

            Image {
                id: image
                anchors.fill: parent
                fillMode: root.fillMode
                asynchronous: true
                source: {
                    if (lookup.loading || (!lookup.hasValue && !lookup.hasError))
                        return ""
                    return lookup.hasValue && lookup.value !== "" ? "file://" + lookup.value
                                                                 : root.imageUrl
                }
            }

            Loader {
                anchors.centerIn: parent
                active: image.status !== Image.Ready && image.status !== Image.Error
                asynchronous: true
                sourceComponent: BusyIndicator {
                    objectName: "imageLoading"
                    running: true
                }
            }

            Loader {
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
