// The white label in the middle of an assessment page's app bar.
import QtQuick
import Kest.Ui
import Kest.Components

Rectangle {
    id: box

    property string text
    property string role: "label_small"

    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 12
    radius: Corners.small
    color: "white"

    KestText {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, box.width - 24)
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        role: box.role
        color: Kest.look.colors.assessments
        text: box.text
    }
}
