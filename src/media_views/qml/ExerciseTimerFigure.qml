// The exercise's count-down figure: the whole seconds left as "M:SS" in an area 55 high (higher
// when a large text scale makes the figure taller), with a soft shadow; it folds away while the
// form tips show.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

Item {
    id: figure

    property ExerciseSession session: null
    property color color: Kest.look.colors.kestNavy
    readonly property ExercisePlayer player: session ? session.player : null
    readonly property bool shown: !player || !player.showCues
    readonly property string text: Kest.toMinutesFormat(player ? player.secondsLeft : 0)

    implicitWidth: 300
    implicitHeight: shown ? Math.max(55, label.implicitHeight) : 0
    clip: true

    Behavior on implicitHeight {
        NumberAnimation { duration: 500 }
    }

    ShadowedText {
        id: label

        objectName: "timerFigure"
        anchors.centerIn: parent
        // Its width is its own: one line.
        fitWords: false
        shadowOffset: 3
        role: "display_medium"
        color: figure.color
        text: figure.text
    }
}
