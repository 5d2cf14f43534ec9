// The end of a relief flow. Its two buttons do nothing yet; the close button leaves the module.
import QtQuick
import Kest.Ui
import Kest.Components

ReliefMessageFrame {
    objectName: "reliefFlowSuccessPage"
    title: "Confirmation message"
    message: "Based on user responses and re-assessments, giving option to go through another circuit or leave for now."

    KestButton { text: "TRY ANOTHER MOVE" }
    KestButton { style: KestButton.Flat; text: "LEAVE FOR NOW" }
}
