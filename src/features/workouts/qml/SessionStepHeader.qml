// The top of the phase and coming-up screens: back and forward buttons around a caption (in
// capitals) over the count-down figure.
import QtQuick
import Kest.Ui
import Kest.Components

Row {
    id: header

    property string caption
    property int secondsLeft: 0

    signal back()
    signal forward()

    spacing: 16

    RoundedButton {
        objectName: "stepBackButton"
        Accessible.name: "Back"
        anchors.verticalCenter: parent.verticalCenter
        asset: "icon_arrow_back.svg"
        onTapped: header.back()
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: 110

        KestText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "body_medium"
            text: header.caption.toUpperCase()
        }

        ShadowedText {
            objectName: "stepCountdown"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "display_medium"
            color: Kest.look.colors.session
            shadowOffset: 3
            wrapMode: Text.NoWrap
            text: Kest.toMinutesFormat(header.secondsLeft)
        }
    }

    RoundedButton {
        objectName: "stepForwardButton"
        Accessible.name: "Next"
        anchors.verticalCenter: parent.verticalCenter
        asset: "icon_arrow_next.svg"
        onTapped: header.forward()
    }
}
