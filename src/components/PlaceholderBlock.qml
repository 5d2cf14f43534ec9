// One white shape of a loading placeholder; under a Shimmer it takes the shimmer's colours.
import QtQuick

Rectangle {
    id: block

    property Shimmer shimmer: null
    // Where this block starts across the shimmer.
    readonly property real sweepX: shimmer ? shimmer.startOf(block) : 0

    color: "white"
    antialiasing: true
    gradient: shimmer ? sweep : undefined

    Gradient {
        id: sweep

        orientation: Gradient.Horizontal

        GradientStop { position: 0; color: block.shimmer ? block.shimmer.colorAt(block.sweepX) : "white" }
        GradientStop { position: 0.25; color: block.shimmer ? block.shimmer.colorAt(block.sweepX + block.width * 0.25) : "white" }
        GradientStop { position: 0.5; color: block.shimmer ? block.shimmer.colorAt(block.sweepX + block.width * 0.5) : "white" }
        GradientStop { position: 0.75; color: block.shimmer ? block.shimmer.colorAt(block.sweepX + block.width * 0.75) : "white" }
        GradientStop { position: 1; color: block.shimmer ? block.shimmer.colorAt(block.sweepX + block.width) : "white" }
    }
}
