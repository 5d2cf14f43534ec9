// Said in place of the sections when nothing is prescribed yet.
import QtQuick
import Kest.Ui
import Kest.Components

Column {
    width: parent ? parent.width : 300
    spacing: 8
    topPadding: 150

    KestText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        role: "title_large"
        color: Kest.look.colors.kestNavy
        text: "You won't have any prescriptions… yet!"
    }
    KestText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        role: "body_medium"
        color: Kest.look.colors.kestNavy
        text: "Complete your assessments to get exercises prescribed for you."
    }
}
