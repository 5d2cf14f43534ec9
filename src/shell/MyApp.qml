// The application: one page stack that the module's navigator drives. Each route's page is
// pushed inside a frame that creates it asynchronously.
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
        readonly property bool pageLoading: currentItem !== null && currentItem.status === Loader.Loading
    }

    Component { id: pageFrame; PageFrame {} }

    function frame(route, args) { return { page: Kest.routeUrl(route), initialProperties: args } }

    Connections {
        target: Kest.navigator
        function onPushed(route, args) { stack.push(pageFrame, frame(route, args)) }
        function onReplaced(route, args) { stack.replace(stack.currentItem, pageFrame, frame(route, args)) }
        function onPopped(count) { stack.pop(stack.get(stack.depth - 1 - count)) }
        function onResetTo(route, args) {
            stack.clear()
            stack.push(pageFrame, frame(route, args), StackView.Immediate)
        }
    }
}
