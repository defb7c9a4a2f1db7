import QtQuick
import qml

// One captioned figure of a card; its "Value" child holds the figure.
Column {
    id: entry
    property string caption
    property string value
    readonly property real ts: Game.uiScale * Game.textScale
    spacing: 2
    Text {
        text: entry.caption
        color: Theme.subtext
        font.pixelSize: Math.round(11 * entry.ts)
        font.letterSpacing: 0.6
    }
    Text {
        objectName: "Value"
        text: entry.value
        color: Theme.text
        font.pixelSize: Math.round(15 * entry.ts)
        font.bold: true
    }
}
