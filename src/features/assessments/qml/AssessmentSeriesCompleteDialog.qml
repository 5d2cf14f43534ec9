// Shown once a series was submitted: the series picture and "See All Assessments", which closes
// the dialog and the series page.
pragma ComponentBehavior: Bound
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
                imageUrl: dialog.assessmentInfo ? dialog.assessmentInfo.thumbnailUrl : ""
            }
        }
    }

    KestTextButton {
        anchors.horizontalCenter: parent.horizontalCenter
        textColor: Kest.look.colors.assessments
        text: "See All Assessments"
        onTapped: {
            dialog.close()
            Kest.navigator.goBackOrExit()
        }
    }
}
