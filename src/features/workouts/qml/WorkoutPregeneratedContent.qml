// "Your Sessions": every template in a grid when no category is configured; otherwise the
// recommended list and a row per category; a short note when there is nothing at all. A tapped
// session is reported as `templateChosen`.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Workouts

StackScaffold {
    id: page

    property workoutPregenerated sessions

    readonly property bool empty: sessions.recommendedWorkouts.length === 0
                                  && sessions.categoriesWithWorkouts.length === 0
                                  && sessions.workouts.length === 0

    signal templateChosen(double id)

    backgroundColor: Kest.look.colors.sessionLight

    Flickable {
        id: scroller

        Accessible.role: Accessible.List
        Accessible.name: "Your Sessions"

        AccessibleScrolling { flickable: scroller }

        anchors.fill: parent
        contentHeight: column.height + 24
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column

            x: 24
            width: parent.width - 48
            spacing: 24

            Item { width: 1; height: 19 - 24 + 24 }

            ShadowedText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "headline_large"
                color: Kest.look.colors.session
                shadowOffset: 3
                text: "Your Sessions"
            }

            KestText {
                objectName: "emptySessions"
                width: parent.width
                visible: page.empty
                horizontalAlignment: Text.AlignHCenter
                role: "title_large"
                color: Kest.look.colors.kestNavy
                text: "You don\u2019t have any sessions yet!"
            }

            Grid {
                id: grid

                objectName: "sessionsGrid"
                visible: page.sessions.workouts.length > 0
                width: parent.width
                columns: 2
                rowSpacing: 24
                columnSpacing: 8

                Repeater {
                    model: grid.visible ? page.sessions.workouts : []

                    WorkoutItem {
                        required property workoutTemplate modelData

                        workoutTemplate: modelData
                        onChosen: page.templateChosen(modelData.id)
                    }
                }
            }

            Column {
                objectName: "recommendedSessions"
                visible: !page.empty && page.sessions.workouts.length === 0
                width: parent.width
                spacing: 12

                KestText {
                    width: parent.width
                    role: "title_large"
                    color: Kest.look.colors.kestNavy
                    text: "Recommended for you"
                }

                Repeater {
                    model: parent.visible ? page.sessions.recommendedWorkouts : []

                    WorkoutRecommendedItem {
                        required property workoutTemplate modelData

                        width: column.width
                        workoutTemplate: modelData
                        onChosen: page.templateChosen(modelData.id)
                    }
                }
            }

            Repeater {
                model: !page.empty && page.sessions.workouts.length === 0 ? page.sessions.categoriesWithWorkouts : []

                Column {
                    id: category

                    required property workoutCategory modelData

                    objectName: "category-" + modelData.name
                    width: column.width
                    spacing: 12

                    KestText {
                        role: "title_large"
                        color: Kest.look.colors.kestNavy
                        text: category.modelData.name
                    }

                    // The row takes its cards' height; it scrolls them to the window's edges
                    // and has room below them for their shadows.
                    Item {
                        width: parent.width
                        height: row.currentItem ? row.currentItem.height : 0

                        ListView {
                            id: row

                            x: -24
                            width: parent.width + 48
                            height: parent.height + 12
                            leftMargin: 24
                            rightMargin: 24
                            orientation: ListView.Horizontal
                            spacing: 8
                            clip: true
                            model: category.modelData.workoutTemplates

                            delegate: WorkoutItem {
                                required property workoutTemplate modelData

                                workoutTemplate: modelData
                                onChosen: page.templateChosen(modelData.id)
                            }
                        }
                    }
                }
            }
        }
    }
}
