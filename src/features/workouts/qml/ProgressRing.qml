// A turning arc without a value, 20 thick: the progress indicator of the loading page.
import QtQuick

Canvas {
    id: ring

    property color color: "black"
    property real lineWidth: 20
    property bool running: true

    implicitWidth: 100
    implicitHeight: 100
    onColorChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = ring.color
        ctx.lineWidth = ring.lineWidth
        ctx.lineCap = "butt"
        const r = (Math.min(width, height) - ring.lineWidth) / 2
        ctx.beginPath()
        ctx.arc(width / 2, height / 2, r, 0, Math.PI * 1.5)
        ctx.stroke()
    }

    RotationAnimation on rotation {
        from: 0
        to: 360
        duration: 1333
        loops: Animation.Infinite
        running: ring.running && ring.visible
    }
}
