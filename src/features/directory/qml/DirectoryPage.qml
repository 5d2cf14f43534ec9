// The directory, the default start page: a picture card for assessments and one for
// prescriptions, under the logo bar.
import QtQuick
import Kest.Ui
import Kest.Components

Rectangle {
    color: "white"

    Flickable {
        id: scroller

        Accessible.role: Accessible.List
        Accessible.name: "Directory"

        AccessibleScrolling { flickable: scroller }

        anchors.top: topBar.bottom
        anchors.bottom: poweredBy.top
        width: parent.width
        contentHeight: column.height + 64
        clip: true

        Column {
            id: column

            y: 32
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            KestText {
                anchors.horizontalCenter: parent.horizontalCenter
                role: "body_large"
                text: "Test your moves"
            }

            KestText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, column.parent.width - 48)
                horizontalAlignment: Text.AlignHCenter
                role: "headline_large"
                color: Kest.look.colors.assessments
                text: "Assessments"
            }

            DirectoryCard {
                objectName: "assessmentsCard"
                Accessible.name: "Assessments"
                anchors.horizontalCenter: parent.horizontalCenter
                picture: "assessments_thumbnail.png"
                highlightColor: Kest.look.colors.assessments
                onTapped: Kest.navigator.push("assessments")
            }

            // 40 between the card and the next text: this gap and the spacing on each side of it.
            Item { width: 1; height: 40 - 2 * column.spacing }

            KestText {
                anchors.horizontalCenter: parent.horizontalCenter
                role: "body_large"
                text: "Improve your moves"
            }

            KestText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, column.parent.width - 48)
                horizontalAlignment: Text.AlignHCenter
                role: "headline_large"
                color: Kest.look.colors.prescriptions
                text: "Prescriptions"
            }

            DirectoryCard {
                objectName: "prescriptionsCard"
                Accessible.name: "Prescriptions"
                anchors.horizontalCenter: parent.horizontalCenter
                picture: "prescriptions_thumbnail.png"
                highlightColor: Kest.look.colors.prescriptions
                onTapped: Kest.navigator.push("prescriptions")
            }
        }
    }

    // The logo bar; as the first page of the stack it has no controls.
    Item {
        id: topBar

        width: parent.width
        height: 56

        Shadow {
            anchors.fill: parent
            offsetX: 0
            offsetY: 2
            blur: 5
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Kest.look.colors.kestNavy }
                GradientStop { position: 1; color: Kest.look.colors.assessments }
            }
        }

        Image {
            anchors.centerIn: parent
            height: 16
            width: 32
            sourceSize.width: 64
            sourceSize.height: 32
            source: "qrc:/Kest/Components/assets/kest_logo_white.svg"
            fillMode: Image.PreserveAspectFit
        }
    }

    PoweredByBottom {
        id: poweredBy

        anchors.bottom: parent.bottom
        width: parent.width
        backgroundColor: "white"
        showShadow: false
    }
}
