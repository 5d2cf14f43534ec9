// The baseline of the page-transition benchmark: a StackView whose start page pushes a plain
// Rectangle page, by its URL, when its button is tapped; back() pops it.
import QtQuick
import QtQuick.Controls

Item {
    function back() { stack.pop() }

    StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent

        initialItem: Rectangle {
            color: "white"

            Rectangle {
                objectName: "pushButton"
                anchors.centerIn: parent
                width: 200
                height: 48
                color: "#3E66B9"

                TapHandler {
                    onTapped: stack.push(Qt.resolvedUrl("PlainPage.qml"))
                }
            }
        }
    }
}
