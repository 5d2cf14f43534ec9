// Waits while the backend builds the workout (route "buildr-session-loading"), then gives its
// place in the page stack to the session overview; on failure it says so and offers a way back.
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Workouts

Rectangle {
    id: page

    // Set once this page has handed over to the overview.
    property bool replaced: false

    function showOverviewOnceLoaded(): void {
        if (replaced || !loading.hasValue)
            return
        replaced = true
        Kest.navigator.replaceTop("buildr-session-overview")
    }

    color: "white"

    BuildrSessionLoadingWatch {
        id: loading

        onChanged: page.showOverviewOnceLoaded()
        Component.onCompleted: page.showOverviewOnceLoaded()
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16
        visible: loading.loading && !loading.hasValue

        ShadowedText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "display_large"
            color: Kest.look.colors.kestNavy
            shadowOffset: 3
            text: "building your session"
        }

        ProgressIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            color: Kest.look.colors.kestNavy
            lineWidth: 20
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16
        visible: loading.hasError

        KestText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "body_large"
            text: "Workout not found with attributes selected"
        }

        KestButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "GO BACK"
            onTapped: Kest.navigator.pop()
        }
    }
}
