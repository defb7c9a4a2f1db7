pragma ComponentBehavior: Bound
import QtQuick
import qml

// The weekly recap's figures, read from the main game screen.
Column {
    id: recap
    readonly property real s: Game.uiScale
    readonly property MainGameScreenController hub: {
        const list = ScreenManager.screens
        for (let i = 0; i < list.length; ++i)
            if (list[i].name === "Main Game") return list[i].controller
        return null
    }
    width: parent ? parent.width : 0
    spacing: Math.round(8 * s)
    Repeater {
        model: [{ name: "Nominations", caption: "Award Nominations", value: recap.hub ? recap.hub.recapNominations : 0 },
                { name: "Wins", caption: "Award Wins", value: recap.hub ? recap.hub.recapWins : 0 },
                { name: "BoxOffice", caption: "Box Office", value: recap.hub ? "$" + recap.hub.recapBoxOffice : "" }]
        delegate: Rectangle {
            id: recapRow
            required property var modelData
            width: recap.width
            height: Math.round(52 * recap.s)
            radius: Math.round(12 * recap.s)
            color: Theme.secondary
            Text {
                anchors.left: parent.left
                anchors.leftMargin: Math.round(14 * recap.s)
                anchors.verticalCenter: parent.verticalCenter
                text: recapRow.modelData.caption
                color: Theme.secondaryText
                font.pixelSize: Math.round(15 * recap.s * Game.textScale)
            }
            Text {
                objectName: recapRow.modelData.name
                anchors.right: parent.right
                anchors.rightMargin: Math.round(14 * recap.s)
                anchors.verticalCenter: parent.verticalCenter
                text: recapRow.modelData.value
                color: Theme.accent
                font.pixelSize: Math.round(20 * recap.s * Game.textScale)
                font.bold: true
            }
        }
    }
}
