// A page's dialog made the first time it is asked for rather than with the page: most dialogs
// open rarely or late, and a popup with its content is a good part of a page's items. Once made
// it stays until the page goes. Opened as `loader.dialog().open()` (or the dialog's own show()).
import QtQuick
import Kest.Ui

BoundLoader {
    active: false

    // The dialog, made now if it was not yet.
    function dialog(): var {
        active = true
        return item
    }
}
