// One page on the stack: the route's page, made at once or, when `asynchronous`, a little between
// frames, so that the tap that opens it is answered with the next frame and its items are made
// while it slides in. The loader's `status` tells when the page is complete.
import QtQuick

Loader {
    property url page
    property var initialProperties: ({})

    Component.onCompleted: setSource(page, initialProperties)
}
