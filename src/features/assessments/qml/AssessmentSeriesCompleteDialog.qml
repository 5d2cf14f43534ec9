// Shown once a series was submitted: the series picture and "See All Assessments", which closes
// the dialog and the series page.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Assessments

CompletionDialogFrame {
    id: dialog

    property assessmentRow assessmentInfo

    objectName: "assessmentSeriesCompleteDialog"
    name: assessmentInfo.name
    picture: Component {
        Item {
            CachedImage {
                anchors.centerIn: parent
                width: 55
                height: 55
                imageUrl: dialog.assessmentInfo.thumbnailUrl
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
