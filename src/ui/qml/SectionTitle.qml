import QtQuick

// The heading above one of a screen's lists.
Text {
    readonly property real ts: game.uiScale * game.textScale
    color: theme.text
    font.pixelSize: Math.round(18 * ts)
    font.bold: true
}
