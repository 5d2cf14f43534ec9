// One page on the stack: the route's page, created a little between frames. The tap that opens a
// page is answered with the next frame, and the page's items are made while it slides in; the
// loader's `status` tells when the page is complete.
import QtQuick

Loader {
    property url page
    property var initialProperties: ({})

    asynchronous: true
    Component.onCompleted: setSource(page, initialProperties)
}
