// Below the exercise's clip: the playback bar while the form tips are hidden, the list of form
// tips while they show, cross-fading between the two.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

Item {
    id: area

    property ExerciseSession session: null
    property color tipsColor: Kest.look.colors.kestNavy
    readonly property ExercisePlayer player: session ? session.player : null
    readonly property bool tipsShown: player !== null && player.showCues
    // The form tips' box: as high as the tips, at most 270, unless a screen gives it a height.
    property real tipsHeight: Math.min(tips.implicitHeight, 270)
    // Space left and right of the form tips.
    property real tipsInset: 0

    implicitWidth: 390
    implicitHeight: tipsShown ? tipsHeight : bar.implicitHeight

    VideoPlayerControls {
        id: bar
        width: parent.width
        opacity: area.tipsShown ? 0 : 1
        visible: opacity > 0
        isPlaying: area.player !== null && area.player.playing
        hasDoubleTapPrevious: area.player !== null && area.player.hasPrevious
        onTapPrevious: area.player.restart()
        onDoubleTapPrevious: area.player.previous()
        onTapPlay: area.player.togglePlay()
        onTapForward: area.player.forward()

        Behavior on opacity {
            NumberAnimation { duration: 500 }
        }
    }

    Flickable {
        x: area.tipsInset
        width: parent.width - 2 * area.tipsInset
        height: area.tipsHeight
        contentHeight: tips.implicitHeight
        clip: true
        opacity: area.tipsShown ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 500 }
        }

        InstructionsList {
            id: tips
            width: parent.width
            instructions: area.player ? area.player.formTips : []
            indicatorColor: area.tipsColor
        }
    }
}
