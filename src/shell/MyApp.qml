// The application: one page stack that the module's navigator drives. A pushed page is made
// between frames (the page below stays, and with it the state it watches). A page that replaces
// another, or the start page, is made at once: the state the replaced page watched is released
// after the turn it goes in, unless the new page already watches it.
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

        // True while the page on top is still being created.
        readonly property bool pageLoading: (currentItem as Loader)?.status === Loader.Loading
    }

    Component { id: pageFrame; PageFrame {} }

    function frame(route, args, asynchronous) {
        return { page: Kest.routeUrl(route), initialProperties: args, asynchronous: asynchronous }
    }

    Connections {
        target: Kest.navigator
        function onPushed(route, args) { stack.push(pageFrame, app.frame(route, args, true)) }
        function onReplaced(route, args) { stack.replace(stack.currentItem, pageFrame, app.frame(route, args, false)) }
        function onPopped(count) { stack.pop(stack.get(stack.depth - 1 - count)) }
        function onResetTo(route, args) {
            stack.clear()
            stack.push(pageFrame, app.frame(route, args, false), StackView.Immediate)
        }
    }
}
