// The application: one page stack that the module's navigator drives.
import QtQuick
import QtQuick.Controls
import Kest.Ui

Item {
    id: app

    focus: true
    Keys.onBackPressed: Kest.navigator.back()
    Keys.onEscapePressed: Kest.navigator.back()

    StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
    }

    Connections {
        target: Kest.navigator
        function onPushed(route, args) { stack.push(Kest.routeUrl(route), args) }
        function onReplaced(route, args) { stack.replace(stack.currentItem, Kest.routeUrl(route), args) }
        function onPopped(count) { stack.pop(stack.get(stack.depth - 1 - count)) }
        function onResetTo(route, args) {
            stack.clear()
            stack.push(Kest.routeUrl(route), args, StackView.Immediate)
        }
    }
}
