// A block begins: "starting in" with a six-second count-down, the phase number and the block's
// name. The welcome sound plays once. Back on the first block leaves the runner.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Workouts

Rectangle {
    id: screen

    property int seconds: 5
    property int currentNumberBlock: 1
    property int totalBlocks: 1
    property workoutBlock block
    property WorkoutSessionWatch session

    color: Kest.look.colors.kestBeige

    OneShotSound { clip: "welcome" }

    Countdown {
        id: countdown

        seconds: screen.seconds + 1
        onFinished: screen.session.showComingUp()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 72
        width: parent.width - 48
        spacing: 32

        SessionStepHeader {
            anchors.horizontalCenter: parent.horizontalCenter
            caption: "starting in"
            secondsLeft: countdown.secondsLeft
            onForward: screen.session.showComingUp()
            onBack: {
                if (screen.currentNumberBlock === 1)
                    Kest.navigator.pop()
                else
                    screen.session.setPreviousExercise()
            }
        }

        RoundedContainer {
            width: parent.width
            height: phaseColumn.height + 48

            Column {
                id: phaseColumn

                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 8

                ShadowedText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "label_small"
                    text: ("Phase " + screen.currentNumberBlock + " / " + screen.totalBlocks).toUpperCase()
                }

                ShadowedText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "headline_medium"
                    color: Kest.look.colors.kestNavy
                    text: Kest.toTitleCase(screen.block.blockName)
                }
            }
        }
    }

    PoweredByBottom {
        anchors.bottom: parent.bottom
        width: parent.width
        backgroundColor: Kest.look.colors.kestBeige
    }
}
