// The end of a relief flow. Its two buttons do nothing yet; the close button leaves the module.
import QtQuick
import Kest.Ui
import Kest.Components

ReliefMessageFrame {
    objectName: "reliefFlowSuccessPage"
    title: "Confirmation message"
    message: "Based on user responses and re-assessments, giving option to go through another circuit or leave for now."

    RaisedButton { text: "TRY ANOTHER MOVE" }
    KestTextButton { text: "LEAVE FOR NOW" }
}
