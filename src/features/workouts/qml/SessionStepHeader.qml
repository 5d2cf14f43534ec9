// The top of the phase and coming-up screens: back and forward buttons around a caption (in
// capitals) over the count-down figure, in a column 110 wide that grows, as far as the room
// between the buttons allows, for a figure or caption at a large text scale.
import QtQuick
import Kest.Ui
import Kest.Components

Row {
    id: header

    property string caption
    property int secondsLeft: 0

    // The widest the row may be: its parent's width.
    property real maximumWidth: parent ? parent.width : 0

    signal back()
    signal forward()

    spacing: 16

    RoundedButton {
        id: back

        objectName: "stepBackButton"
        Accessible.name: "Back"
        anchors.verticalCenter: parent.verticalCenter
        asset: "icon_arrow_back.svg"
        onTapped: header.back()
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(Math.max(110, figure.implicitWidth, caption.implicitWidth),
                        header.maximumWidth - back.width - next.width - 2 * header.spacing)

        KestText {
            id: caption

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "body_medium"
            text: header.caption.toUpperCase()
        }

        ShadowedText {
            id: figure

            objectName: "stepCountdown"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "display_medium"
            color: Kest.look.colors.session
            shadowOffset: 3
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            fitWords: false
            text: Kest.toMinutesFormat(header.secondsLeft)
        }
    }

    RoundedButton {
        id: next

        objectName: "stepForwardButton"
        Accessible.name: "Next"
        anchors.verticalCenter: parent.verticalCenter
        asset: "icon_arrow_next.svg"
        onTapped: header.forward()
    }
}
