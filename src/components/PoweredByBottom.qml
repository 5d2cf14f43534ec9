// The bar at the foot of a page: "Powered by" and the small logo, centred.
import QtQuick

Rectangle {
    id: bar

    property color backgroundColor: "white"
    // Every page passes false, and no shadow is drawn either way.
    property bool showShadow: false
    // Pinned to a page's foot: nothing of the page may lie under it.
    readonly property bool docked: true

    implicitWidth: parent ? parent.width : 0
    implicitHeight: 60
    color: backgroundColor

    Row {
        anchors.centerIn: parent
        spacing: 4

        KestText {
            anchors.verticalCenter: parent.verticalCenter
            role: "body_medium"
            text: "Powered by"
        }

        Image {
            anchors.verticalCenter: parent.verticalCenter
            height: 16
            width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
            source: "qrc:/Kest/Components/assets/kest_logo_small.png"
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
    }
}
