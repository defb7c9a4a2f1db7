import QtQuick
import qml

// A studio: its logo, name, figures and prestige stars. As the studio panel (`panel`), it adds the
// number of movies and only its logo opens the studio screen; as a card the whole card does. The
// player's own studio may show its prestige progress under the stars.
RecordCard {
    id: root
    property bool panel: false
    property var progress: ({})
    implicitHeight: body.implicitHeight + 2 * pad

    PressArea {
        anchors.fill: parent
        enabled: !root.panel
        name: root.text("Name")
        ringRadius: root.radius
        onActivated: root.card.press("Card")
    }
    Column {
        id: body
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        spacing: Math.round(10 * root.s)
        Row {
            width: parent.width
            spacing: Math.round(12 * root.s)
            LogoBadge {
                objectName: "Logo"
                drawing: root.card ? root.card.logo : null
                implicitWidth: Math.round(120 * root.s)
                implicitHeight: Math.round(72 * root.s)
                PressArea {
                    anchors.fill: parent
                    enabled: root.panel
                    name: root.text("Name")
                    onActivated: root.card.press("Logo")
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - Math.round(132 * root.s)
                spacing: 4
                FittedText { objectName: "Name"; width: parent.width; text: root.text("Name"); color: Theme.text; baseFont.pixelSize: Math.round(17 * root.ts); baseFont.bold: true }
                PrestigeStars { objectName: "Stars"; owner: root }
                PrestigeProgress { objectName: "PrestigeProgress"; width: parent.width; progress: root.progress }
            }
        }
        Flow {
            width: parent.width
            spacing: Math.round(16 * root.s)
            CardValue { objectName: "BoxOffice"; caption: "BOX OFFICE"; value: root.money("BoxOffice") }
            CardValue { objectName: "Cash"; caption: "CASH"; value: root.money("Cash") }
            CardValue { objectName: "Awards"; caption: "AWARDS"; value: root.text("Awards") }
            CardValue { objectName: "Movies"; caption: "MOVIES"; value: root.text("Movies"); visible: root.shown("Movies") }
            CardValue { objectName: "Rules"; caption: "RULES"; value: root.text("Rules"); visible: root.shown("Rules") }
        }
        Text {
            objectName: "LowCash"
            visible: root.shown("LowCash")
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.text("LowCash")
            color: Theme.danger
            font.pixelSize: Math.round(14 * root.ts)
            font.bold: true
        }
    }
}
