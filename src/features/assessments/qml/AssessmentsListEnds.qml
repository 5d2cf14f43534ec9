// The two ends of the assessment list, as the components the list makes them from:
//   AssessmentsListEnds { id: ends }
//   ListView { header: ends.header; footer: ends.footer }
// Qt 6.4's list makes its header and footer in a context of their own, which a component of a
// `pragma ComponentBehavior: Bound` file refuses. This file is not bound, and what it makes
// reaches nothing outside itself: the header is as wide as the list's content, and its 16s are
// the list's spacing.
import QtQuick
import Kest.Ui
import Kest.Components

QtObject {
    // The title and the counter.
    readonly property Component header: Header {}
    readonly property Component footer: Item { height: 24 }

    component Header: Item {
        width: parent ? parent.width : 0
        height: titles.height + 16

        Column {
            id: titles

            x: 24
            width: parent.width - 48
            spacing: 16

            ShadowedText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "headline_large"
                color: Kest.look.colors.assessments
                text: "Assessments"
            }

            AssessmentCounter { width: parent.width }
        }
    }
}
