// A picture cut to circular corners of `radius`. The rounded-corner shader draws it straight from
// the picture's texture (no layer: nothing is drawn twice); without shaders (the software
// renderer), or with no radius, the picture is drawn as it is, clipped to the box when it covers
// it. Fill modes: Stretch, PreserveAspectFit and PreserveAspectCrop, centred.
import QtQuick

Item {
    id: root

    property alias source: image.source
    property alias fillMode: image.fillMode
    property alias asynchronous: image.asynchronous
    property alias mipmap: image.mipmap
    readonly property alias status: image.status
    property real radius: Corners.small

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Image {
        id: image

        readonly property bool rounded: root.radius > 0 && GraphicsInfo.api !== GraphicsInfo.Software

        anchors.fill: parent
        clip: !rounded && fillMode === Image.PreserveAspectCrop
        visible: !rounded
    }

    RoundedMask {
        objectName: "roundedImage"
        anchors.fill: parent
        visible: image.rounded && image.status === Image.Ready
        source: image
        radius: root.radius
        // Where the picture lands in the box, as the fill mode places it.
        sourceRect: {
            const w = width, h = height
            const iw = image.implicitWidth, ih = image.implicitHeight
            if (!(w > 0 && h > 0 && iw > 0 && ih > 0) || image.fillMode === Image.Stretch)
                return Qt.rect(0, 0, 1, 1)
            const scale = image.fillMode === Image.PreserveAspectCrop ? Math.max(w / iw, h / ih)
                                                                       : Math.min(w / iw, h / ih)
            const pw = iw * scale / w, ph = ih * scale / h
            return Qt.rect((1 - pw) / 2, (1 - ph) / 2, pw, ph)
        }
    }
}
