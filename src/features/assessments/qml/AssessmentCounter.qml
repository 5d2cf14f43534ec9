// "3/7 complete": completed rows over all rows of the list; 0/0 while the list loads.
import QtQuick
import Kest.Ui
import Kest.Components

KestText {
    Watch { id: counter; holder: "assessmentsCounter" }

    objectName: "assessmentCounter"
    horizontalAlignment: Text.AlignHCenter
    role: "body_large"
    text: counter.hasValue ? counter.value.completed + "/" + counter.value.total + " complete" : "0/0 complete"
}
