// The score ring and the flagged body segments; "SEE ALL" shows every flag with a compact header
// and asks for the full list (`listChosen`).
pragma ComponentBehavior: Bound
import QtQuick
import Kest.Ui
import Kest.Components
import Kest.HealthScore

StackScaffold {
    id: screen

    property healthScore healthScore
    property bool seeAll: false

    signal listChosen(bool all)

    backgroundColor: Qt.rgba(Kest.look.colors.kestNavy.r, Kest.look.colors.kestNavy.g, Kest.look.colors.kestNavy.b, 0.1)

    Flickable {
        id: scroller

        Accessible.role: Accessible.List
        Accessible.name: "Health Score"

        AccessibleScrolling { flickable: scroller }

        anchors.fill: parent
        contentHeight: column.height + 24
        clip: true

        Column {
            id: column

            x: 24
            width: parent.width - 48
            spacing: 16

            Column {
                id: header

                objectName: "healthScoreHeader"
                width: parent.width
                height: screen.seeAll ? 0 : implicitHeight
                visible: height > 0
                clip: true
                spacing: 8

                Behavior on height { NumberAnimation { duration: 500 } }

                // Beside the back button above it, not under it.
                Image {
                    x: 47
                    height: 16
                    source: "qrc:/Kest/Components/assets/kest_logo_small.png"
                    fillMode: Image.PreserveAspectFit
                }
                ShadowedText {
                    width: parent.width
                    role: "headline_large"
                    color: Kest.look.colors.kestNavy
                    text: "Health Score"
                }
            }

            RoundedContainer {
                objectName: "scoreCard"
                anchors.horizontalCenter: parent.horizontalCenter
                width: screen.seeAll ? 200 : 275
                height: screen.seeAll ? 180 : 235

                Behavior on width { NumberAnimation { duration: 500 } }
                Behavior on height { NumberAnimation { duration: 500 } }

                ScoreRing {
                    id: ring

                    objectName: "healthScoreRing"
                    anchors.centerIn: parent
                    width: screen.seeAll ? 130 : 180
                    height: width
                    lineWidth: screen.seeAll ? 24 : 36
                    color: Kest.look.colors.kestNavy
                    progress: screen.healthScore.score / 100

                    Behavior on width { NumberAnimation { duration: 500 } }
                }

                // Inside the ring: smaller at a large text scale where it would reach the ring.
                ShadowedText {
                    anchors.centerIn: ring
                    width: Math.min(implicitWidth, ring.width - 2 * ring.lineWidth)
                    fitWords: false
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    role: screen.seeAll ? "display_small" : "display_large"
                    color: Kest.look.colors.kestNavy
                    text: String(screen.healthScore.score)
                }

                KestText {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 12
                    role: "label_medium"
                    color: Kest.look.colors.kestNavy
                    text: "/100"
                }
            }

            // 40 high, higher when its texts are taller at a large text scale.
            Item {
                width: parent.width
                height: Math.max(40, segmentsTitle.implicitHeight, seeAllButton.implicitHeight)

                FittedText {
                    id: segmentsTitle

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (seeAllButton.visible ? seeAllButton.width + 8 : 0)
                    role: "headline_small"
                    color: Kest.look.colors.kestNavy
                    text: "Body Segments"
                }

                Row {
                    id: seeAllButton

                    function toggle() { screen.seeAll = !screen.seeAll; screen.listChosen(screen.seeAll) }

                    objectName: "seeAllButton"
                    Accessible.role: Accessible.Button
                    Accessible.name: screen.seeAll ? "SEE LESS" : "SEE ALL"
                    function accessiblePressAction() { seeAllButton.toggle() }
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(95, implicitWidth)
                    spacing: 4
                    visible: screen.healthScore.totalBodyFlags > 4

                    KestText {
                        anchors.verticalCenter: parent.verticalCenter
                        role: "label_medium"
                        color: Kest.look.colors.kestNavy
                        text: screen.seeAll ? "SEE LESS" : "SEE ALL"
                    }
                    TintedIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        asset: screen.seeAll ? "icon_arrow_up.svg" : "icon_arrow_down.svg"
                    }

                    TapHandler {
                        onTapped: seeAllButton.toggle()
                    }
                }
            }

            Repeater {
                model: screen.healthScore.userBodyFlags

                BodyFlagRow {
                    required property bodyFlag modelData
                    required property int index

                    objectName: "bodyFlagRow"
                    width: column.width
                    color: index % 2 === 0 ? Kest.look.colors.kestBeige : "white"
                    label: modelData.label
                    statusColor: modelData.statusColor
                }
            }
        }
    }
}
