// Shown in place of a page whose data could not be loaded.
import QtQuick
import Kest.Ui

KestScaffold {
    backgroundColor: "#1AF05449"
    heightTop: 200
    contentTopPadding: 72

    Column {
        x: 16
        width: parent.width - 32

        AppBarSpacing {}

        RoundedContainer {
            width: parent.width
            height: 230

            Column {
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 32

                KestText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "headline_small"
                    color: Kest.look.colors.kestNavy
                    font.weight: Font.ExtraBold
                    text: "Something went wrong."
                }

                KestButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, parent.width)
                    text: "GO BACK"
                    onTapped: Kest.navigator.goBackOrExit()
                }
            }
        }
    }
}
