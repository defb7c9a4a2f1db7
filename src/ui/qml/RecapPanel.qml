import QtQuick

// The weekly recap's figures, read from the main game screen.
Column {
    id: recap
    readonly property real s: game.uiScale
    readonly property QtObject hub: {
        const list = screenManager.screens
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
            required property var modelData
            width: recap.width
            height: Math.round(52 * recap.s)
            radius: Math.round(12 * recap.s)
            color: theme.secondary
            Text {
                anchors.left: parent.left
                anchors.leftMargin: Math.round(14 * recap.s)
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.caption
                color: theme.secondaryText
                font.pixelSize: Math.round(15 * recap.s * game.textScale)
            }
            Text {
                objectName: modelData.name
                anchors.right: parent.right
                anchors.rightMargin: Math.round(14 * recap.s)
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.value
                color: theme.accent
                font.pixelSize: Math.round(20 * recap.s * game.textScale)
                font.bold: true
            }
        }
    }
}
