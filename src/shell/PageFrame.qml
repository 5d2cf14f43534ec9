// One page on the stack: the route's page, made with its initial properties. The loader's
// `status` tells when the page is complete.
import QtQuick

Loader {
    property url page
    property var initialProperties: ({})

    Component.onCompleted: setSource(page, initialProperties)
}
