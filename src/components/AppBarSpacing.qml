// The room an app bar takes at the top of a page's content.
import QtQuick

Item {
    implicitWidth: parent ? parent.width : 0
    implicitHeight: 91
}
