// The two ends of the prescription list, as the components the list makes them from:
//   PrescriptionsListEnds { id: ends }
//   ListView { header: empty ? ends.emptyHeader : ends.header; footer: ends.footer }
// Qt 6.4's list makes its header and footer in a context of their own, which a component of a
// `pragma ComponentBehavior: Bound` file refuses. This file is not bound, and what it makes
// reaches nothing outside itself: the header is as wide as the list's content, and its 16s are
// the list's spacing.
import QtQuick
import Kest.Ui
import Kest.Components

QtObject {
    // The title and the explanation; when nothing is prescribed, followed by the words saying so.
    readonly property Component header: Header {}
    readonly property Component emptyHeader: Header { empty: true }
    readonly property Component footer: Item { height: 24 }

    component Header: Item {
        id: header

        property bool empty: false

        width: parent ? parent.width : 0
        height: intro.height + 16

        Column {
            id: intro

            x: 24
            width: parent.width - 48
            spacing: 16

            Column {
                width: parent.width
                spacing: 8

                ShadowedText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "headline_large"
                    color: Kest.look.colors.prescriptions
                    text: "Prescriptions"
                }
                KestText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "body_medium"
                    text: "Assessment-driven exercises curated for you. Try each one for a minute, or more!"
                }
            }

            Loader {
                width: parent.width
                active: header.empty
                visible: active
                sourceComponent: PrescriptionsEmptyList {}
            }
        }
    }
}
