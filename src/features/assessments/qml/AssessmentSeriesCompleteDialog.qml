// Shown once a series was submitted: the series picture and "See All Assessments", which closes
// the dialog and the series page.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

CompletionDialogFrame {
    id: dialog

    property var assessmentInfo: null

    objectName: "assessmentSeriesCompleteDialog"
    name: assessmentInfo ? assessmentInfo.name : ""
    picture: Component {
        Item {
            CachedImage {
                anchors.centerIn: parent
                width: 55
                height: 55
                imageUrl: dialog.assessmentInfo ? dialog.assessmentInfo.thumbnailUrl : "" // qmllint disable unqualified
            }
        }
    }

    KestButton {
        style: KestButton.Flat
        anchors.horizontalCenter: parent.horizontalCenter
        color: Kest.look.colors.assessments
        text: "See All Assessments"
        onTapped: {
            dialog.close()
            Kest.navigator.goBackOrExit()
        }
    }
}
