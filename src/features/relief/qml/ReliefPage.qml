// Route "relief": the welcome page of a relief flow; "GET STARTED" opens the flow where it is.
import QtQuick
import Kest.Ui
import Kest.Components

ReliefMessageFrame {
    id: page

    property double reliefId: 0

    title: "Welcome message"
    message: "A bit of context to let them know what they're in for."

    KestButton {
        text: "GET STARTED"
        onTapped: Kest.navigator.push("relief-flow", { reliefId: page.reliefId })
    }
}
