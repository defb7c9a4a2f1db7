import QtQuick

// The heading above one of a screen's lists; long headings wrap.
FittedText {
    readonly property real ts: game.uiScale * game.textScale
    width: parent ? parent.width : 0
    color: theme.text
    baseFont.pixelSize: Math.round(18 * ts)
    baseFont.bold: true
}
