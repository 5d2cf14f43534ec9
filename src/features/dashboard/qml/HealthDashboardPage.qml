// The dashboard: the feature tiles the host chose.
import QtQuick
import Kest.Ui
import Kest.Components

Rectangle {
    color: Kest.look.colors.kestBeige

    Watch { id: tiles; holder: "dashboardTiles" }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: 64
        spacing: 12
        KestText { role: "headline_medium"; text: "Movement\nHealth Dashboard"; color: Kest.look.colors.kestNavy }
        Repeater {
            model: tiles.value
            KestText { required property var modelData; role: "headline_small"; text: modelData.title }
        }
    }
}
