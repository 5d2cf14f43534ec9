// The application: one page stack that the module's navigator drives. Every page is made at once,
// in the turn it is asked for, so that its first frame draws it complete (made between frames
// instead, the frames drawn in between delayed it by more than they gave the first one). A pushed
// page keeps the page below, and with it the state it watches; a page that replaces another
// releases the state the replaced page watched after the turn it goes in, unless the new page
// already watches it.
import QtQuick
import QtQuick.Controls
import Kest.Ui

// While a dialog is open the pages are out of the accessibility tree: a screen reader finds only
// the dialog, as a sighted user can only reach the dialog.
AccessibleItem {
    id: app

    Accessible.role: Accessible.Pane
    covered: Kest.navigator.dialogOpen

    focus: true
    Keys.onBackPressed: Kest.navigator.back()
    Keys.onEscapePressed: Kest.navigator.back()

    StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
    }

    Component { id: pageFrame; PageFrame {} }

    // What the stack makes of a route: a page frame holding the route's page.
    function frame(route: string, args: var): var {
        return { page: Kest.routeUrl(route), initialProperties: args }
    }

    Connections {
        target: Kest.navigator
        function onPushed(route: string, args: var): void { stack.push(pageFrame, app.frame(route, args)) }
        function onReplaced(route: string, args: var): void { stack.replace(stack.currentItem, pageFrame, app.frame(route, args)) }
        function onPopped(count: int): void { stack.pop(stack.get(stack.depth - 1 - count)) }
        function onResetTo(route: string, args: var): void {
            stack.clear()
            stack.push(pageFrame, app.frame(route, args), StackView.Immediate)
        }
    }
}
