// One row of the assessment list: picture, title and description, and the completion mark.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

RoundedContainer {
    id: row

    property string title
    property string description
    property string imageUrl
    property bool isComplete: false

    implicitWidth: 327
    height: content.height + 24
    color: Kest.look.colors.kestBeige
    radius: Corners.medium
    tappable: true
    Accessible.name: row.title
    // The completion mark, as a screen reader says it.
    Accessible.description: row.isComplete ? "completed" : ""

    Row {
        id: content

        x: 12
        y: 12
        width: parent.width - 24
        spacing: 12

        Rectangle {
            width: 82
            height: 82
            radius: Corners.small
            color: "white"

            CachedImage {
                anchors.fill: parent
                imageUrl: row.imageUrl
                fillMode: Image.PreserveAspectFit
                radius: Corners.small
                background: row.color  // the card's, around the white box of the same corners
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 82 - 25 - 2 * content.spacing
            spacing: 4

            KestText {
                width: parent.width
                role: "title_small"
                color: Kest.look.colors.assessments
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                text: row.title
            }

            KestText {
                width: parent.width
                role: "body_medium"
                color: Kest.look.colors.kestBlack
                maximumLineCount: 2
                elide: Text.ElideRight
                text: row.description
            }
        }

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 25
            height: 25

            IconStatus {
                objectName: "rowComplete"
                visible: row.isComplete
                isComplete: true
                size: 25
            }
        }
    }
}
