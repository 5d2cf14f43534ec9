// The baseline of the scrolling benchmark: a ListView of plain rectangles, one per row, that
// counts the delegates it creates.
import QtQuick

Item {
    property int rows: 1000
    property real rowHeight: 100
    property int created: 0

    ListView {
        id: list

        anchors.fill: parent
        model: parent.rows
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        delegate: Rectangle {
            width: ListView.view.width
            height: list.parent.rowHeight
            color: index % 2 ? "#3E66B9" : "#E8EEF9"
            Component.onCompleted: ++list.parent.created
        }
    }
}
