// The content of the leave confirmation inside a KestDialog: title, text, a raised confirm
// button and a text button to cancel.
import QtQuick
import Kest.Ui

Column {
    id: view

    property string title
    property string content
    property string confirmText
    property string cancelText
    property color colorActions: Kest.look.primaryColor
    property color colorTexts: "#FF172957"

    signal confirmed()
    signal cancelled()

    width: parent ? parent.width : implicitWidth
    spacing: 16

    KestText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        role: "headline_medium"
        color: view.colorTexts
        text: view.title
    }

    KestText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        role: "body_large"
        text: view.content
    }

    KestButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        color: view.colorActions
        text: view.confirmText
        onTapped: view.confirmed()
    }

    KestButton {
        style: KestButton.Flat
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        color: view.colorActions
        text: view.cancelText
        onTapped: view.cancelled()
    }
}
