import QtQuick

// One captioned figure of a card; its "Value" child holds the figure.
Column {
    id: entry
    property string caption
    property string value
    readonly property real ts: game.uiScale * game.textScale
    spacing: 2
    Text {
        text: entry.caption
        color: theme.subtext
        font.pixelSize: Math.round(11 * entry.ts)
        font.letterSpacing: 0.6
    }
    Text {
        objectName: "Value"
        text: entry.value
        color: theme.text
        font.pixelSize: Math.round(15 * entry.ts)
        font.bold: true
    }
}
