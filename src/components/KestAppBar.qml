// The look's app bar: a centred title in role label_medium with the host's app-bar font,
// transparent with primary-coloured title and icons, or primary-coloured with white ones.
import QtQuick
import Kest.Ui

Rectangle {
    id: bar

    property string title
    // Controls at the start and at the end; tint their icons with `foregroundColor`.
    property Component leading
    property Component trailing
    readonly property color foregroundColor: Kest.look.appBarForeground

    objectName: "appBar"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: 56
    color: Kest.look.appBarColor

    Loader {
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: bar.leading
    }

    KestText {
        objectName: "appBarTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 112)
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        role: "label_medium"
        font.family: Kest.look.appBarFontFamily
        color: bar.foregroundColor
        text: bar.title
    }

    Loader {
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: bar.trailing
    }
}
