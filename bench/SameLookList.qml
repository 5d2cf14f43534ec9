// The same-look baseline of data on screen: the module's assessment list page as a person sees
// it (the page's colours, back button, title with its soft shadow, counter, category headings,
// cards with their drop shadows, rounded pictures and completion marks, in the packaged font),
// drawn by plain Qt Quick items from the backend's answers, parsed here. Nothing of the module
// runs: no page stack, no state, no media cache (each picture is fetched from its URL).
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

    function titleCase(text) {
        return text.split(" ").filter(word => word !== "")
            .map(word => word.charAt(0).toUpperCase() + word.slice(1).toLowerCase()).join(" ")
    }

    // One pass of the soft text shadow's blur, across or down.
    component BlurPass: ShaderEffect {
        property var source
        property real sigma: 2 * 0.57735 + 0.5  // the deviation of a blur of 2
        property bool vertical: false
        readonly property vector2d texelStep: vertical ? Qt.vector2d(0, 1 / Math.max(1, height))
                                                       : Qt.vector2d(1 / Math.max(1, width), 0)

        fragmentShader: "qrc:/Bench/SameLook/shaders/gaussian.frag.qsb"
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

    ListView {
        id: list

        y: 72
        width: parent.width
        height: parent.height - y
        spacing: 16
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        reuseItems: true
        model: page.entries

        header: Item {
            width: list.width
            height: titles.height + list.spacing

            Column {
                id: titles

                x: 24
                width: parent.width - 48
                spacing: list.spacing

                Text {
                    id: title

                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.family: "Volte"
                    font.weight: 700
                    font.pixelSize: 28
                    color: "#3E66B9"
                    text: "Assessments"

                    // Its soft shadow: a copy of the text, blurred across and then down.
                    Item {
                        id: titleShadow

                        x: -5
                        y: 1 - 5
                        z: -1
                        width: title.width + 10
                        height: title.height + 10
                        layer.enabled: true
                        layer.effect: BlurPass { vertical: true }

                        Item {
                            anchors.fill: parent
                            layer.enabled: true
                            layer.effect: BlurPass {}

                            Text {
                                x: 5
                                y: 5
                                width: title.width
                                height: title.height
                                horizontalAlignment: title.horizontalAlignment
                                wrapMode: title.wrapMode
                                font: title.font
                                color: "#29000000"
                                text: title.text
                            }
                        }
                    }
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.family: "Volte"
                    font.weight: 500
                    font.pixelSize: 14
                    color: "#4F4F4F"
                    text: page.rows.filter(row => row.complete).length + "/" + page.rows.length + " complete"
                }
            }
        }

        footer: Item { height: 24 }

        delegate: Column {
            id: entry

            required property var modelData

            x: 24
            width: list.width - 48
            spacing: list.spacing

            Text {
                objectName: "categoryHeading"
                width: parent.width
                visible: entry.modelData.heading !== ""
                wrapMode: Text.Wrap
                font.family: "Volte"
                font.weight: 700
                font.pixelSize: 16
                color: "#3E66B9"
                text: page.titleCase(entry.modelData.heading)
            }

            SameLookCard {
                width: parent.width
                visible: entry.modelData.row !== null
                title: entry.modelData.row?.name ?? ""
                description: entry.modelData.row?.description ?? ""
                picture: entry.modelData.row?.picture ?? ""
                complete: entry.modelData.row?.complete ?? false
            }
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
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectFit
                source: "same_look/icon_arrow_back.svg"
            }
        }
    }
}
