// Its content clipped to circular corners of `radius`: clips, placeholders and anything else
// drawn inside it (pictures by URL round themselves, see CachedImage). The content is drawn into
// a layer, redrawn only when the content changes, that the rounded-corner shader draws; without
// shaders (the software renderer) the content is clipped to the square box.
pragma ComponentBehavior: Bound

import QtQuick

Item {
    id: box

    property real radius: Corners.small
    default property alias content: holder.data

    Item {
        id: holder

        readonly property bool shaded: box.radius > 0 && GraphicsInfo.api !== GraphicsInfo.Software

        anchors.fill: parent
        clip: !shaded
        layer.enabled: shaded
        layer.effect: RoundedMask { radius: box.radius }
    }
}
