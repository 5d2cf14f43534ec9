// The directory: the default start page, leading to assessments and prescriptions.
import QtQuick
import Kest.Ui
import Kest.Components

Rectangle {
    color: "white"
    Column {
        anchors.centerIn: parent
        KestText { role: "body_large"; text: "Test your moves" }
        KestText { role: "headline_large"; text: "Assessments"; color: Kest.look.colors.assessments }
    }
}
