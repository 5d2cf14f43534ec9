// The loaded assessment list: title, counter, and one section per category (a heading when the
// category has a name). A tap on a row counts a started assessment, whatever the row, then opens
// its assessment or series.
//
// The sections come flattened into one entry per row, the first row of a category carrying its
// heading, so that the list creates rows as they scroll into view and reuses the ones leaving it.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Assessments

KestScaffold {
    id: page

    property assessmentList assessmentList

    function open(row: assessmentRow) {
        starts.count()
        if (row.hasAssessmentId)
            Kest.navigator.push("assessment", { assessmentId: row.assessmentId })
        else if (row.hasSerieId)
            Kest.navigator.push("assessment-series", { serieId: row.serieId })
    }

    backgroundColor: Kest.look.colors.assessmentsLight
    heightTop: 220
    contentTopPadding: 72
    appBar: Item { height: 35; CustomBackButton {} }

    AssessmentStarts { id: starts }
    AssessmentsListEnds { id: ends }

    ListView {
        id: list

        objectName: "assessmentList"
        Accessible.role: Accessible.List
        Accessible.name: "Assessments"
        anchors.fill: parent
        spacing: 16
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        reuseItems: true
        model: page.assessmentList.entries

        header: ends.header
        footer: ends.footer

        AccessibleScrolling { flickable: list }

        delegate: Column {
            id: entry

            required property assessmentListEntry modelData

            x: 24
            width: list.width - 48
            spacing: list.spacing

            KestText {
                objectName: "categoryHeading"
                width: parent.width
                visible: entry.modelData.heading !== ""
                role: "title_large"
                color: Kest.look.colors.assessments
                text: Kest.toTitleCase(entry.modelData.heading)
            }

            AssessmentListItemInfo {
                objectName: "assessmentRow"
                width: parent.width
                visible: entry.modelData.hasRow
                title: entry.modelData.row.name
                description: entry.modelData.row.description
                imageUrl: entry.modelData.row.thumbnailUrl
                isComplete: entry.modelData.row.isComplete
                onTapped: page.open(entry.modelData.row)
            }
        }
    }
}
