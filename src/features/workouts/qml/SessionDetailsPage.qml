// The session overview (route "buildr-session-overview"): the workout's area, name, four facts,
// description and its blocks with their exercises; "Get Started" counts a started workout and
// opens the runner. Watching the workout keeps it alive for the runner.
// Lines marked "qmllint disable unqualified" reach ids of this file from inside its components
// (see .qmllint.ini).
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

KestScaffold {
    id: page

    readonly property var body: loading.hasValue ? loading.value.workout.workout_template_body : null

    backgroundColor: Kest.look.colors.sessionLight
    heightTop: 200
    contentTopPadding: 72
    appBar: BackButtonRow {}
    floatingActionButton: KestButton {
        objectName: "getStartedButton"
        text: "Get Started"
        color: Kest.look.colors.session
        onTapped: {
            Kest.invoke("workouts.startSession")
            Kest.navigator.push("workout-session-screen")
        }
    }

    Watch { id: loading; holder: "buildrSessionLoading" }
    Watch { id: total; holder: "totalWorkoutExercisesCount" }

    Flickable {
        id: scroller

        Accessible.role: Accessible.List
        Accessible.name: "Session"

        AccessibleScrolling { flickable: scroller }

        anchors.fill: parent
        contentHeight: column.height + 100
        clip: true
        visible: page.body !== null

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
                text: page.body ? page.body.workout_area_of_body.toUpperCase() : ""
            }

            ShadowedText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(315, parent.width)
                horizontalAlignment: Text.AlignHCenter
                role: "headline_medium"
                color: Kest.look.colors.kestNavy
                text: page.body ? Kest.toTitleCase(page.body.workout_name) : ""
            }

            Grid {
                id: facts

                readonly property real boxWidth: (width - columnSpacing) / 2

                width: parent.width
                columns: 2
                columnSpacing: 12
                rowSpacing: 12

                Repeater {
                    model: page.body ? [
                        { asset: "assets/clock_icon.svg", label: page.body.workout_duration + " minutes" },
                        { asset: "assets/stat_icon.svg", label: (total.hasValue ? total.value : 0) + " exercises" },
                        { asset: "assets/type_icon.svg", label: page.body.workout_modality },
                        { asset: "assets/weight_icon.svg", label: loading.value.equipmentText }
                    ] : []

                    RoundedContainer {
                        id: factBox

                        required property var modelData

                        width: facts.boxWidth // qmllint disable unqualified
                        height: Math.max(56, fact.implicitHeight + 24)
                        radius: Corners.small

                        IconLabel {
                            id: fact

                            anchors.verticalCenter: parent.verticalCenter
                            x: 12
                            width: parent.width - 24
                            asset: factBox.modelData.asset
                            label: factBox.modelData.label
                            iconSize: 24
                        }
                    }
                }
            }

            KestText {
                width: parent.width
                text: page.body ? page.body.workout_description : ""
            }

            Repeater {
                model: page.body ? page.body.workout_blocks : []

                Column {
                    id: block

                    required property var modelData

                    width: column.width // qmllint disable unqualified
                    spacing: 8

                    KestText {
                        role: "title_large"
                        color: Kest.look.colors.kestNavy
                        text: block.modelData.block_name
                    }

                    Repeater {
                        model: block.modelData.exercises

                        ListItemExercise {
                            required property var modelData

                            width: column.width // qmllint disable unqualified
                            title: modelData.exercise_data.name
                            imageUrl: modelData.exercise_data.exercise_image_url
                            onPressed: {
                                const dialog = exerciseDialog.dialog() // qmllint disable unqualified
                                dialog.name = modelData.exercise_data.name
                                dialog.videoUrl = modelData.exercise_data.exercise_video_url
                                dialog.show()
                            }
                        }
                    }
                }
            }
        }
    }

    DialogLoader { id: exerciseDialog; sourceComponent: exercisePreview }

    Component {
        id: exercisePreview

        KestDialog {
            id: exerciseBox

            property string name
            property string videoUrl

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

                    Loader {
                        anchors.fill: parent
                        active: exerciseBox.visible && exerciseBox.videoUrl !== ""
                        sourceComponent: CachedVideoPlayer { url: exerciseBox.videoUrl; Accessible.name: exerciseBox.name } // qmllint disable unqualified
                    }
                }
            }
        }
    }
}
