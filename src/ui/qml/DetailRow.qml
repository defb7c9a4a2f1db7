import QtQuick
import qml

// One "caption ... value" line of a details panel; tappable when `link` is set. A value keeps at least
// half the line before it wraps, and a long caption wraps beside it instead, so short figures stay whole.
Item {
    id: row
    property string caption
    property string value
    property bool link: false
    signal tapped()
    readonly property real ts: Game.uiScale * Game.textScale
    readonly property real gap: Math.round(12 * Game.uiScale)
    width: parent ? parent.width : 0
    implicitHeight: Math.max(label.implicitHeight, figure.implicitHeight)

    Text {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - figure.width - row.gap
        wrapMode: Text.WordWrap
        text: row.caption
        color: Theme.subtext
        font.pixelSize: Math.round(14 * row.ts)
    }
    FittedText {
        id: figure
        objectName: "Value"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(naturalWidth, Math.max(row.width / 2, row.width - label.implicitWidth - row.gap))
        horizontalAlignment: Text.AlignRight
        text: row.value
        color: row.link ? Theme.accent : Theme.text
        baseFont.pixelSize: Math.round(15 * row.ts)
        baseFont.bold: true
        font.underline: row.link
    }
    PressArea {
        anchors.fill: figure
        enabled: row.link
        name: row.caption + ": " + row.value
        onActivated: row.tapped()
    }
}
