// Asks before leaving a series half answered: staying closes the dialog, leaving closes the
// series page too (its answers are forgotten).
import QtQuick
import Kest.Ui
import Kest.Components

KestDialog {
    id: dialog

    title: "Leave without finishing?"

    AlertDialogView {
        title: dialog.title
        content: "If you leave now, your responses won't be saved."
        confirmText: "Stay and Finish"
        cancelText: "Leave Anyway"
        colorActions: Kest.look.colors.assessments
        colorTexts: Kest.look.colors.assessments
        onConfirmed: dialog.close()
        onCancelled: {
            dialog.close()
            Kest.navigator.goBackOrExit()
        }
    }
}
