// The same-look baseline of data on screen: the module's assessment list page as a person sees
// it (the page's colours, back button, title with its soft shadow, counter, category headings,
// cards with their drop shadows, rounded pictures and completion marks, in the packaged font),
// drawn by plain Qt Quick items from the backend's answers, parsed here. Nothing of the module
// runs: no page stack, no state, no media cache (each picture is fetched from its URL).
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick

Rectangle {
    id: page

    // The bodies of the answers to /api/v1/assessments, /api/v1/assessments_dimensions and
    // /api/v1/assessment_values, once all three have arrived; empty before.
    property var replies: []
    readonly property var categories: replies.length === 3
        ? categoriesOf(JSON.parse(replies[0]).result, JSON.parse(replies[1]).result,
                       JSON.parse(replies[2]).result)
        : []
    // One entry per row, the first row of a category carrying its heading.
    readonly property var entries: {
        let flat = []
        for (const category of categories) {
            if (category.rows.length === 0 && category.name !== "")
                flat.push({ heading: category.name, row: null })
            category.rows.forEach((row, i) => flat.push({ heading: i === 0 ? category.name : "", row: row }))
        }
        return flat
    }
    readonly property var rows: entries.filter(entry => entry.row !== null).map(entry => entry.row)

    // The list's categories: a category of series lists its series, one without lists every
    // assessment that has a picture; a row is complete when the user answered one of its
    // assessments.
    function categoriesOf(assessments, dimensions, values) {
        const answered = new Set(values.map(value => value.assessment_id))
        const single = assessment => ({
            name: assessment.label,
            description: assessment.description,
            picture: assessment.assessment_thumbnail ?? "",
            complete: answered.has(assessment.id)
        })
        if (dimensions.assessment_categories.length === 0)
            return [{ name: "", rows: assessments.map(single) }]
        return dimensions.assessment_categories.map(category => ({
            name: category.name,
            rows: category.assessment_series.length > 0
                ? category.assessment_series.map(series => ({
                    name: series.name,
                    description: series.description,
                    picture: series.thumbnail_url,
                    complete: assessments.some(a => a.assessment_series_id === series.id
                                                    && answered.has(a.id))
                }))
                : assessments.filter(a => (a.assessment_thumbnail ?? "") !== "").map(single)
        }))
    }

    color: "white"

    Rectangle {
        anchors.fill: parent
        color: "#1A3E66B9"
    }

    // The white sheet under the list, its top corners rounded.
    Item {
        y: 220
        width: parent.width
        height: parent.height - y

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "white"
        }

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 20
            color: "white"
        }
    }

    // The list, title and counter included, is made with the data, as on the module's page,
    // whose loading page shows placeholders in their place.
    Loader {
        y: 72
        width: parent.width
        height: parent.height - y
        active: page.replies.length === 3
        sourceComponent: SameLookEntries {
            entries: page.entries // qmllint disable unqualified
            completed: page.rows.filter(row => row.complete).length // qmllint disable unqualified
            total: page.rows.length // qmllint disable unqualified
        }
    }

    // The back button: a white circle with its light shadow and the arrow.
    Item {
        x: 24
        y: 48
        width: 35
        height: 35

        Image {
            x: -7
            y: 3 - 7
            source: "same_look/button_shadow.png"
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "white"
            antialiasing: true

            Image {
                anchors.fill: parent
                anchors.margins: 8
                sourceSize: Qt.size(width, height) // qmllint disable type
                fillMode: Image.PreserveAspectFit
                source: "same_look/icon_arrow_back.svg"
            }
        }
    }
}
