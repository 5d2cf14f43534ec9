// The session overview (route "buildr-session-overview"): the workout's area, name, four facts,
// description and its blocks with their exercises; "Get Started" counts a started workout and
// opens the runner. Watching the workout keeps it alive for the runner.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Workouts

KestScaffold {
    id: page

    readonly property workoutTemplateBody body: loading.value.workoutTemplateBody
    // The exercise the preview dialog shows.
    property exerciseData previewed

    backgroundColor: Kest.look.colors.sessionLight
    heightTop: 200
    contentTopPadding: 72
    appBar: BackButtonRow {}
    floatingActionButton: KestButton {
        objectName: "getStartedButton"
        text: "Get Started"
        color: Kest.look.colors.session
        onTapped: {
            loading.startSession()
            Kest.navigator.push("workout-session-screen")
        }
    }

    BuildrSessionLoadingWatch { id: loading }
    TotalWorkoutExercisesCountWatch { id: total }

    Flickable {
        id: scroller

        Accessible.role: Accessible.List
        Accessible.name: "Session"

        AccessibleScrolling { flickable: scroller }

        anchors.fill: parent
        contentHeight: column.height + 100
        clip: true
        visible: loading.hasValue

        Column {
            id: column

            x: 24
            width: parent.width - 48
            spacing: 16

            Item { width: 1; height: 91 - 72 }

            ShadowedText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "label_medium"
                color: Kest.look.colors.kestNavy
                text: page.body.workoutAreaOfBody.toUpperCase()
            }

            ShadowedText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(315, parent.width)
                horizontalAlignment: Text.AlignHCenter
                role: "headline_medium"
                color: Kest.look.colors.kestNavy
                text: Kest.toTitleCase(page.body.workoutName)
            }

            Grid {
                id: facts

                readonly property real boxWidth: (width - columnSpacing) / 2

                width: parent.width
                columns: 2
                columnSpacing: 12
                rowSpacing: 12

                Fact { width: facts.boxWidth; asset: "assets/clock_icon.svg"; label: page.body.workoutDuration + " minutes" }
                Fact { width: facts.boxWidth; asset: "assets/stat_icon.svg"; label: total.value + " exercises" }
                Fact { width: facts.boxWidth; asset: "assets/type_icon.svg"; label: page.body.workoutModality }
                Fact { width: facts.boxWidth; asset: "assets/weight_icon.svg"; label: loading.value.equipmentText }
            }

            KestText {
                width: parent.width
                text: page.body.workoutDescription
            }

            Repeater {
                model: page.body.workoutBlocks

                Column {
                    id: block

                    required property workoutBlock modelData

                    width: parent.width
                    spacing: 8

                    KestText {
                        role: "title_large"
                        color: Kest.look.colors.kestNavy
                        text: block.modelData.blockName
                    }

                    Repeater {
                        model: block.modelData.workoutExercises

                        ListItemExercise {
                            required property workoutExercise modelData

                            width: parent.width
                            title: modelData.exerciseData.name
                            imageUrl: modelData.exerciseData.exerciseImageUrl
                            onPressed: page.preview(modelData.exerciseData)
                        }
                    }
                }
            }
        }
    }

    // One of the four facts: an icon and its label in a small box.
    component Fact: RoundedContainer {
        property alias asset: fact.asset
        property alias label: fact.label

        height: Math.max(56, fact.implicitHeight + 24)
        radius: Corners.small

        IconLabel {
            id: fact

            anchors.verticalCenter: parent.verticalCenter
            x: 12
            width: parent.width - 24
            iconSize: 24
        }
    }

    // Shows an exercise's name and clip in a dialog.
    function preview(exercise: exerciseData): void {
        previewed = exercise
        exerciseDialog.dialog().show()
    }

    DialogLoader { id: exerciseDialog; sourceComponent: exercisePreview }

    Component {
        id: exercisePreview

        KestDialog {
            id: exerciseBox

            readonly property string name: page.previewed.name
            readonly property string videoUrl: page.previewed.exerciseVideoUrl

            title: name

            Column {
                width: parent.width
                spacing: 16

                KestText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "title_large"
                    color: Kest.look.colors.kestNavy
                    text: exerciseBox.name
                }

                Item {
                    width: parent.width
                    height: 250
                    clip: true

                    BoundLoader {
                        anchors.fill: parent
                        active: exerciseBox.visible && exerciseBox.videoUrl !== ""
                        sourceComponent: CachedVideoPlayer { url: exerciseBox.videoUrl; Accessible.name: exerciseBox.name }
                    }
                }
            }
        }
    }
}
