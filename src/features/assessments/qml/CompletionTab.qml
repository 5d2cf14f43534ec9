// A white tab at a side edge of a completion dialog; only its inner corners show rounded.
import QtQuick
import Kest.Ui
import Kest.Components

Item {
    width: 45
    height: 265

    Shadow { anchors.fill: parent; radius: 20 }
    Rectangle { anchors.fill: parent; radius: 20; color: "white"; antialiasing: true }
}
