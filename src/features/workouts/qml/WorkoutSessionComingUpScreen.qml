// The pause before an exercise: "get ready" before the first, "take a rest" before the others,
// a six-second count-down, and the coming exercise's name and clip.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Workouts

Rectangle {
    id: screen

    property int seconds: 5
    property workoutExercise workoutExercise
    property int currentNumberExercise: 1
    property WorkoutSessionWatch session

    color: Kest.look.colors.kestBeige

    Countdown {
        id: countdown

        seconds: screen.seconds + 1
        onFinished: screen.session.showExercise()
    }

    Column {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        y: 72
        width: parent.width - 48
        spacing: 16

        SessionStepHeader {
            anchors.horizontalCenter: parent.horizontalCenter
            caption: screen.currentNumberExercise === 1 ? "get ready" : "take a rest"
            secondsLeft: countdown.secondsLeft
            onForward: screen.session.showExercise()
            onBack: {
                if (screen.currentNumberExercise === 1)
                    screen.session.showPhase()
                else
                    screen.session.setPreviousExercise()
            }
        }

        ShadowedText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "label_small"
            color: Kest.look.colors.kestNavy
            text: "NEXT EXERCISE"
        }

        ShadowedText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "headline_medium"
            color: Kest.look.colors.kestNavy
            text: screen.workoutExercise.exerciseData.name
        }

        // 300 by 300, smaller where the screen has no room for it above the bar.
        RoundedContainer {
            readonly property real room: Math.min(column.width, bar.y - 16 - column.y - y)

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(0, Math.min(300, room))
            height: width

            RoundedClip {
                anchors.fill: parent
                radius: Corners.medium

                CachedVideoPlayerWidget {
                    Accessible.name: screen.workoutExercise.exerciseData.name
                    anchors.centerIn: parent
                    width: parent.width
                    url: screen.workoutExercise.exerciseData.exerciseVideoUrl
                }
            }
        }
    }

    PoweredByBottom {
        id: bar

        anchors.bottom: parent.bottom
        width: parent.width
        backgroundColor: Kest.look.colors.kestBeige
    }
}
