// The baseline of Qt's own price: the minimal window's page (one rectangle and one text, and a
// plain list of the assessment names once fetched) as the first page of a Controls StackView in
// the Basic style, with Qt Multimedia and every QML module of the module imported (none of their
// types made).
import QtQuick
import QtQuick.Controls.Basic
import QtMultimedia
import Kest.Ui
import Kest.Components
import Kest.Shell
import Kest.Dashboard
import Kest.Directory
import Kest.HealthScore
import Kest.Media
import Kest.Assessments
import Kest.Prescriptions
import Kest.Relief
import Kest.Workouts

Item {
    id: root

    property var names: []

    StackView {
        anchors.fill: parent
        initialItem: Minimal {
            names: root.names
        }
    }
}
