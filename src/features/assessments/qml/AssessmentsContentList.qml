// The loaded assessment list: title, counter, and one section per category (a heading when the
// category has a name). A tap on a row counts a started assessment, whatever the row, then opens
// its assessment or series.
//
// The sections are flattened into one entry per row, the first row of a category carrying its
// heading (a named category without rows is an entry with a heading only), so that the list
// creates rows as they scroll into view and reuses the ones leaving it.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components

KestScaffold {
    id: page

    property var categories: []
    readonly property var entries: {
        let flat = []
        for (const category of categories) {
            const rows = category.assessmentInfos
            if (rows.length === 0 && category.name !== "")
                flat.push({ heading: category.name, row: null })
            rows.forEach((row, i) => flat.push({ heading: i === 0 ? category.name : "", row: row }))
        }
        return flat
    }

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
    appBar: Item { height: 35; CustomBackButton {} }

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
        model: page.entries

        header: Item {
            width: list.width // qmllint disable unqualified
            height: titles.height + list.spacing // qmllint disable unqualified

            Column {
                id: titles

                x: 24
                width: parent.width - 48
                spacing: list.spacing // qmllint disable unqualified

                ShadowedText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "headline_large"
                    color: Kest.look.colors.assessments
                    text: "Assessments"
                }

                AssessmentCounter { width: parent.width }
            }
        }

        footer: Item { height: 24 }

        AccessibleScrolling { flickable: list } // qmllint disable unqualified

        delegate: Column {
            id: entry

            required property var modelData

            x: 24
            width: list.width - 48 // qmllint disable unqualified
            spacing: list.spacing // qmllint disable unqualified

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
                visible: entry.modelData.row !== null
                title: entry.modelData.row?.name ?? ""
                description: entry.modelData.row?.description ?? ""
                imageUrl: entry.modelData.row?.thumbnailUrl ?? ""
                isComplete: entry.modelData.row?.isComplete ?? false
                onTapped: page.open(entry.modelData.row) // qmllint disable unqualified
            }
        }
    }
}
