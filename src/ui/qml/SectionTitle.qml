import QtQuick
import qml

// The heading above one of a screen's lists; long headings wrap.
FittedText {
    readonly property real ts: Game.uiScale * Game.textScale
    width: parent ? parent.width : 0
    color: Theme.text
    baseFont.pixelSize: Math.round(18 * ts)
    baseFont.bold: true
}
