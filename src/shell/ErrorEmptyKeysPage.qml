// Shown when the start page needs an id that the host did not send.
import QtQuick
import Kest.Components

Rectangle {
    color: "white"

    KestText {
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        text: "apiKey & userId params are required"
    }
}
