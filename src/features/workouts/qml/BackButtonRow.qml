// The app-bar row of the workout pages: the back button at the start.
import QtQuick
import Kest.Components

Item {
    implicitHeight: 35

    CustomBackButton {}
}
