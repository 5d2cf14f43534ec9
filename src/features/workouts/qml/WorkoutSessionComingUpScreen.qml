// The pause before an exercise: "get ready" before the first, "take a rest" before the others,
// a six-second count-down, and the coming exercise's name and clip.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

Rectangle {
    id: screen

    property int seconds: 5
    property var workoutExercise: ({ exercise_data: { name: "", exercise_video_url: "" } })
    property int currentNumberExercise: 1

    color: Kest.look.colors.kestBeige

    Countdown {
        id: countdown

        seconds: screen.seconds + 1
        onFinished: Kest.invoke("workoutSession.showExercise")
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
            onForward: Kest.invoke("workoutSession.showExercise")
            onBack: {
                if (screen.currentNumberExercise === 1)
                    Kest.invoke("workoutSession.showPhase")
                else
                    Kest.invoke("workoutSession.setPreviousExercise")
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
            text: screen.workoutExercise.exercise_data.name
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
                    Accessible.name: screen.workoutExercise.exercise_data.name
                    anchors.centerIn: parent
                    width: parent.width
                    url: screen.workoutExercise.exercise_data.exercise_video_url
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
