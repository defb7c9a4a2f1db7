import QtQuick
import qml

// One save in a list: its studio's logo, name and kind, studio, calendar, size and version, and the
// delete and save-or-load buttons.
Card {
    id: row
    property var save
    property string actionText
    signal action()
    signal remove()
    spacing: Math.round(8 * s)
    objectName: save ? save.name : ""

    Row {
        width: parent.width
        spacing: Math.round(12 * row.s)
        LogoBadge {
            id: badge
            width: Math.round(120 * row.s)
            height: Math.round(76 * row.s)
            drawing: row.save ? row.save.logo : null
        }
        Column {
            width: parent.width - badge.width - parent.spacing
            spacing: Math.round(2 * row.s)
            FittedText {
                objectName: "SaveName"
                width: parent.width
                text: row.save ? row.save.caption : ""
                color: Theme.text
                baseFont.pixelSize: Math.round(17 * row.s * Game.textScale)
                baseFont.bold: true
            }
            FittedText {
                objectName: "StudioName"
                width: parent.width
                text: row.save ? row.save.studio : ""
                color: Theme.subtext
                baseFont.pixelSize: Math.round(14 * row.s * Game.textScale)
            }
            Text {
                width: parent.width
                text: row.save ? "Week " + row.save.week + " \u00B7 Year " + row.save.year + " \u00B7 " + row.save.rules : ""
                wrapMode: Text.Wrap
                color: Theme.accent
                font.pixelSize: Math.round(14 * row.s * Game.textScale)
                font.bold: true
            }
            Text {
                width: parent.width
                text: row.save ? row.save.size + "  \u00B7  v" + row.save.version : ""
                color: Theme.subtext
                font.pixelSize: Math.round(12 * row.s * Game.textScale)
            }
        }
    }
    Row {
        width: parent.width
        spacing: Math.round(10 * row.s)
        GameButton {
            objectName: "Delete"
            width: (parent.width - parent.spacing) * 0.4
            kind: "secondary"
            text: "\u2715  Delete"
            onClicked: row.remove()
        }
        GameButton {
            objectName: row.actionText
            width: (parent.width - parent.spacing) * 0.6
            text: row.actionText
            onClicked: row.action()
        }
    }
}
