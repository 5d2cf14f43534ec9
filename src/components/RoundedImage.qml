// A picture cut to circular corners of `radius`. A picture on this device (a file or a resource)
// is cut once, when it is decoded ("image://rounded", at the box's size in the screen's pixels),
// and drawn as a plain picture. One from the network is drawn as it is with its corners covered
// in `background` ("image://corners") when that is an opaque colour (the colour around the box),
// otherwise by the rounded-corner shader straight from its texture, or, without shaders (the
// software renderer), as it is, clipped to the box when it covers it. With no radius the picture
// is drawn as it is. Fill modes: Stretch, PreserveAspectFit and PreserveAspectCrop, centred.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import QtQuick.Window

Item {
    id: root

    property url source
    property int fillMode: Image.Stretch
    property alias asynchronous: image.asynchronous
    property alias mipmap: image.mipmap
    readonly property alias status: image.status
    property real radius: Corners.small
    // The opaque colour around the box, when it is known; transparent when not.
    property color background: "transparent"

    // The box in the screen's pixels, as the cut picture is made.
    readonly property size pixels: Qt.size(Math.round(width * Screen.devicePixelRatio),
                                           Math.round(height * Screen.devicePixelRatio))
    // The source as text; a picture on this device is a file or a resource.
    readonly property string address: String(source)
    readonly property bool cutOnce: radius > 0 && (address.startsWith("file:") || address.startsWith("qrc:"))
    readonly property bool capped: radius > 0 && !cutOnce && background.a === 1
    readonly property bool shaded: radius > 0 && !cutOnce && !capped && GraphicsInfo.api !== GraphicsInfo.Software

    implicitWidth: cutOnce ? 0 : image.implicitWidth
    implicitHeight: cutOnce ? 0 : image.implicitHeight

    Image {
        id: image

        objectName: root.cutOnce ? "roundedImage" : ""
        anchors.fill: parent
        clip: !root.cutOnce && !root.shaded && fillMode === Image.PreserveAspectCrop
        visible: !root.shaded
        fillMode: root.cutOnce ? Image.Stretch : root.fillMode
        source: {
            if (!root.cutOnce)
                return root.source
            if (!(root.pixels.width > 0 && root.pixels.height > 0))
                return ""
            return "image://rounded/%1x%2/%3/%4/%5/%6".arg(root.pixels.width).arg(root.pixels.height)
                .arg((root.radius * Screen.devicePixelRatio).toFixed(2)).arg(root.fillMode)
                .arg(mipmap ? 1 : 0).arg(encodeURIComponent(root.address))
        }
    }

    BorderImage {
        objectName: root.capped ? "roundedImage" : ""
        anchors.fill: parent
        visible: root.capped && image.status === Image.Ready
        readonly property int reach: Math.ceil(root.radius)
        border { left: reach; right: reach; top: reach; bottom: reach }
        source: visible ? "image://corners/%1/%2".arg(root.radius.toFixed(2))
                                                   .arg(String(root.background).slice(1)) : ""
    }

    BoundLoader {
        anchors.fill: parent
        active: root.shaded
        sourceComponent: RoundedMask {
            objectName: "roundedImage"
            visible: image.status === Image.Ready
            source: image
            radius: root.radius
            // Where the picture lands in the box, as the fill mode places it.
            sourceRect: {
                var w = width, h = height
                var iw = image.implicitWidth, ih = image.implicitHeight
                if (!(w > 0 && h > 0 && iw > 0 && ih > 0) || image.fillMode === Image.Stretch)
                    return Qt.rect(0, 0, 1, 1)
                var crop = image.fillMode === Image.PreserveAspectCrop
                var scale = crop ? Math.max(w / iw, h / ih) : Math.min(w / iw, h / ih)
                var pw = iw * scale / w, ph = ih * scale / h
                return Qt.rect((1 - pw) / 2, (1 - ph) / 2, pw, ph)
            }
        }
    }
}
