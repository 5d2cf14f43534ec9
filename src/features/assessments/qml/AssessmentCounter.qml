// "3/7 complete": completed rows over all rows of the list; 0/0 while the list loads.
import QtQuick
import Kest.Components
import Kest.Assessments

KestText {
    AssessmentsCounterWatch { id: counter }

    objectName: "assessmentCounter"
    horizontalAlignment: Text.AlignHCenter
    role: "body_large"
    text: counter.value.completed + "/" + counter.value.total + " complete"
}
