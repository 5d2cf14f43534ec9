// The end of a workout: its name with "Complete", and its time, exercises, body area and focus.
// Closing leaves the runner and the session overview beneath it. The completion sound plays once.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Workouts

Rectangle {
    id: screen

    property workoutTemplateBody body
    property int totalExercises: 0

    color: Kest.look.colors.kestBeige

    OneShotSound { clip: "complete" }

    Flickable {
        id: scroller

        Accessible.role: Accessible.List
        Accessible.name: "Session Complete"

        AccessibleScrolling { flickable: scroller }

        anchors.fill: parent
        contentHeight: column.height + 48
        clip: true

        Column {
            id: column

            x: 24
            y: 48
            width: parent.width - 48
            spacing: 16

            RoundedButton {
                objectName: "completeCloseButton"
                Accessible.name: "Close"
                anchors.right: parent.right
                asset: "icon_close.svg"
                foregroundColor: Kest.look.colors.iconsColor
                onTapped: {
                    Kest.navigator.pop()
                    Kest.navigator.pop()
                }
            }

            RoundedContainer {
                width: parent.width
                height: title.height + 48

                Column {
                    id: title

                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: 4

                    ShadowedText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        role: "label_small"
                        color: Kest.look.colors.kestNavy
                        shadowOffset: 2
                        text: screen.body.workoutName.toUpperCase()
                    }

                    ShadowedText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        role: "headline_large"
                        color: Kest.look.colors.kestNavy
                        text: "Complete"
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 8

                CardListTile { width: parent.width; iconPath: "assets/clock_icon.svg"; title: "Time"; subtitle: screen.body.workoutDuration + " min" }
                CardListTile { width: parent.width; iconPath: "assets/stat_icon.svg"; title: "Exercises"; subtitle: String(screen.totalExercises) }
                CardListTile { width: parent.width; iconPath: "assets/icon_body.svg"; title: "Body Area"; subtitle: screen.body.workoutAreaOfBody }
                CardListTile { width: parent.width; iconPath: "assets/type_icon.svg"; title: "Focus"; subtitle: screen.body.workoutModality }
            }

            PoweredByBottom {
                width: parent.width
                backgroundColor: Kest.look.colors.kestBeige
            }
        }
    }
}
