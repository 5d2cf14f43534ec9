// The state mark at the end of an expansion panel's header: a check when open, else a chevron.
import QtQuick

Item {
    id: icon

    property bool isExpanded: false
    property color color: "#FF172957"

    implicitWidth: 35 + 32
    implicitHeight: 35 + 48

    TintedIcon {
        x: 16
        y: 24
        width: 35
        height: 35
        asset: icon.isExpanded ? "icon_check.svg" : "icon_chevron_down.svg"
        color: icon.isExpanded ? "#FFDAAC57" : icon.color
    }
}
