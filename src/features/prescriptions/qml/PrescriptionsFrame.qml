// The frame of the prescription list and of its loading placeholder: the prescriptions' light
// colour above a sheet from 220 down, the back button at the top left, the content from 72.
import QtQuick
import Kest.Ui
import Kest.Components

KestScaffold {
    backgroundColor: Kest.look.colors.prescriptionsLight
    heightTop: 220
    contentTopPadding: 72
    appBar: Item {
        implicitHeight: back.height

        CustomBackButton { id: back }
    }
}
