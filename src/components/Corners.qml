// The module's corner radii: small, medium and big, all four corners circular.
pragma Singleton
import QtQml

QtObject {
    readonly property real small: 10
    readonly property real medium: 20
    readonly property real big: 50
}
