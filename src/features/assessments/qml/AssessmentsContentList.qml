// The loaded assessment list: title, counter, and one section per category (a heading when the
// category has a name). A tap on a row counts a started assessment, whatever the row, then opens
// its assessment or series.
import QtQuick
import Kest.Ui
import Kest.Components

KestScaffold {
    id: page

    property var categories: []

    function open(row) {
        Kest.invoke("assessments.countStarted")
        if (row.assessmentId !== null)
            Kest.navigator.push("assessment", { assessmentId: row.assessmentId })
        else if (row.serieId !== null)
            Kest.navigator.push("assessment-series", { serieId: row.serieId })
    }

    backgroundColor: Kest.look.colors.assessmentsLight
    heightTop: 220
    contentTopPadding: 72
    appBar: Component { Item { height: 35; CustomBackButton {} } }

    Flickable {
        objectName: "assessmentList"
        anchors.fill: parent
        contentHeight: column.height + 24
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column

            x: 24
            width: parent.width - 48
            spacing: 16

            KestText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "headline_large"
                color: Kest.look.colors.assessments
                style: Kest.look.colors.hideDropShadow ? Text.Normal : Text.Raised
                styleColor: "#29000000"
                text: "Assessments"
            }

            AssessmentCounter { width: parent.width }

            Repeater {
                model: page.categories

                Column {
                    id: section

                    required property var modelData

                    width: column.width
                    spacing: 16

                    KestText {
                        objectName: "categoryHeading"
                        width: parent.width
                        visible: section.modelData.name !== ""
                        role: "title_large"
                        color: Kest.look.colors.assessments
                        text: Kest.toTitleCase(section.modelData.name)
                    }

                    Repeater {
                        model: section.modelData.assessmentInfos

                        AssessmentListItemInfo {
                            required property var modelData

                            objectName: "assessmentRow"
                            width: section.width
                            title: modelData.name
                            description: modelData.description
                            imageUrl: modelData.thumbnailUrl
                            isComplete: modelData.isComplete
                            onTapped: page.open(modelData)
                        }
                    }
                }
            }
        }
    }
}
