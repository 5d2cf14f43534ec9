// The dashboard: the feature tiles the host chose, in their fixed order, under a header with
// the close button.
pragma ComponentBehavior: Bound

import QtQuick
import Kest.Ui
import Kest.Components
import Kest.Dashboard

KestScaffold {
    backgroundColor: Kest.look.colors.kestBeige
    heightTop: 200
    contentTopPadding: 64

    DashboardTilesWatch { id: tiles }

    Flickable {
        id: scroller

        Accessible.role: Accessible.List
        Accessible.name: "Movement Health Dashboard"

        AccessibleScrolling { flickable: scroller }

        anchors.fill: parent
        contentHeight: column.height + 16
        clip: true

        Column {
            id: column

            x: 16
            width: parent.width - 32
            spacing: 12

            Item {
                width: parent.width
                height: Math.max(title.height, close.height)

                FittedText {
                    id: title

                    width: parent.width - close.width - 16
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    role: "headline_medium"
                    color: Kest.look.colors.kestNavy
                    text: "Movement\nHealth Dashboard"
                }

                CustomCloseButton {
                    id: close

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Repeater {
                model: tiles.value

                DashboardTile {
                    required property dashboardTile modelData

                    width: column.width
                    icon: modelData.icon
                    title: modelData.title
                    text: modelData.text
                    onTapped: Kest.navigator.push(modelData.key)
                }
            }
        }
    }
}
