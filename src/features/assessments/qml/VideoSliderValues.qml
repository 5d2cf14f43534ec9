// The answer is a second of the assessment's video: the clip (never played) shows the frame the
// slider points at. It is played from the device when cached, otherwise streamed and then
// fetched for next time. Until the clip is ready, and for a clip that cannot play, it is an
// empty box and reports nothing.
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Media

Column {
    id: control

    property string videoUrl
    // What the clip shows, as a screen reader names it.
    property string videoName
    // The slider position in seconds.
    property real sliderValue: 0
    // The most the frame, the gap and the slider may take, so that the slider shows with the
    // frame above the page's docked button.
    property real maximumHeight: Infinity

    signal valueChanged(string answer)

    width: parent ? parent.width : 327

    StoredFileWatch { id: stored; url: control.videoUrl }

    // The clip's source is fixed when it is created, so it waits for the lookup. The slider
    // comes with the clip, which it reads.
    BoundLoader {
        width: parent.width
        active: control.videoUrl !== "" && stored.hasValue
        sourceComponent: Column {
            spacing: clip.initialized ? 30 : 0

            VideoClip {
                id: clip

                objectName: "videoSliderClip"
                // At the clip's own aspect ratio: the column's width, or lower where that is too
                // high.
                readonly property real shownAspectRatio: initialized ? aspectRatio : 0

                anchors.horizontalCenter: parent.horizontalCenter
                width: shownAspectRatio > 0 ? Math.min(parent.width, height * shownAspectRatio) : parent.width
                height: shownAspectRatio > 0
                        ? Math.min(parent.width / shownAspectRatio, Math.max(0, control.maximumHeight - 30 - slider.height)) : 0
                Accessible.name: control.videoName
                url: control.videoUrl
                file: stored.value
                autoPlay: false
                fetchAfterStreaming: true
            }

            CustomSlider {
                id: slider

                objectName: "answerSlider"
                width: parent.width
                visible: clip.initialized
                values: [control.sliderValue]
                min: 0
                max: clip.durationSeconds
                valueText: Math.floor(value) === 1 ? "1 second" : Math.floor(value) + " seconds"
                onDragCompleted: position => {
                    const seconds = Math.floor(position)
                    control.sliderValue = position
                    control.valueChanged(String(seconds))
                    clip.seekToSecond(seconds)
                }
            }
        }
    }
}
