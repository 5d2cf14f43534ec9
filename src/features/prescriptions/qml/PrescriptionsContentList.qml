// The prescriptions: a title and explanation, then one section per body segment with a row of
// exercise cards that scrolls sideways. Each card opens its exercise at its position in the
// whole list, counted across the segments in the order shown. Sections are created as they
// scroll into view and reused once they leave it.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media
import Kest.Prescriptions

PrescriptionsFrame {
    id: list

    property prescriptions prescriptions

    PrescriptionsListEnds { id: ends }

    ListView {
        id: segments

        Accessible.role: Accessible.List
        Accessible.name: "Prescriptions"

        AccessibleScrolling { flickable: segments }

        // Its cards open a page playing video: the media back end is readied while it holds still.
        VideoWarmUp { when: !segments.moving }

        anchors.fill: parent
        spacing: 16
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        reuseItems: true
        model: list.prescriptions.bodySegmentExercises

        header: list.prescriptions.bodySegmentExercises.length === 0 ? ends.emptyHeader : ends.header
        footer: ends.footer

        delegate: Column {
            id: section

            required property bodySegmentExercise modelData

            x: 24
            width: segments.width - 48
            spacing: 8

            // A reused section shows another segment: its cards start from the first again.
            ListView.onReused: cards.positionViewAtBeginning()

            KestText {
                role: "label_small"
                text: section.modelData.label.toUpperCase()
            }

            ListView {
                id: cards

                objectName: "segmentRow"
                // It scrolls its cards to the window's edges.
                x: -24
                width: parent.width + 48
                leftMargin: 24
                rightMargin: 24
                // 200, or as high as its cards when their names take more lines at a large text
                // scale.
                height: Math.max(200, contentItem.childrenRect.height)
                orientation: ListView.Horizontal
                spacing: 16
                clip: true
                reuseItems: true
                // The row's model is its count of cards, not the segment's list: a reused
                // section showing a segment with as many cards keeps its cards and rebinds them.
                model: section.modelData.prescribedExercises.length

                delegate: PrescribedExeciseItem {
                    required property int index
                    // Empty for the moment a shorter segment arrives before the count follows.
                    readonly property prescribedExercise exercise: section.modelData.exerciseAt(index)

                    objectName: "prescribedExercise" + exercise.id
                    title: exercise.name
                    imageUrl: exercise.exerciseImage
                    onTap: Kest.navigator.push("prescription", {
                        prescribedExerciseId: exercise.id,
                        index: section.modelData.firstPosition + index
                    })
                }
            }
        }
    }
}
