// The same-look list itself: the title with its soft shadow and the counter as its header, then
// one entry per row, the first row of a category under the category's heading.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick

ListView {
    id: list

    // { heading, row }: row null for a heading alone, heading "" under the first row.
    property var entries: []
    property int completed
    property int total

    function titleCase(text) {
        return text.split(" ").filter(word => word !== "")
            .map(word => word.charAt(0).toUpperCase() + word.slice(1).toLowerCase()).join(" ")
    }

    spacing: 16
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    reuseItems: true
    model: entries

    header: Item {
        width: list.width // qmllint disable unqualified
        height: titles.height + list.spacing // qmllint disable unqualified

        Column {
            id: titles

            x: 24
            width: parent.width - 48
            spacing: list.spacing // qmllint disable unqualified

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

                // Its soft shadow: a picture of the text's blurred copy, drawn once at build time,
                // under the text's line, with 5 pixels of margin for the blur.
                Image {
                    x: (title.width - title.contentWidth) / 2 - 5
                    y: 1 - 5
                    z: -1
                    source: "same_look/title_shadow.png"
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
                text: list.completed + "/" + list.total + " complete" // qmllint disable unqualified
            }
        }
    }

    footer: Item { height: 24 }

    delegate: Column {
        id: entry

        required property var modelData

        x: 24
        width: list.width - 48 // qmllint disable unqualified
        spacing: list.spacing // qmllint disable unqualified

        Text {
            objectName: "categoryHeading"
            width: parent.width
            visible: entry.modelData.heading !== ""
            wrapMode: Text.Wrap
            font.family: "Volte"
            font.weight: 700
            font.pixelSize: 16
            color: "#3E66B9"
            text: list.titleCase(entry.modelData.heading) // qmllint disable unqualified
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
