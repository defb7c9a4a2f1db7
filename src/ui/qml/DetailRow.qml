import QtQuick

// One "caption ... value" line of a details panel; tappable when `link` is set.
Item {
    id: row
    property string caption
    property string value
    property bool link: false
    signal tapped()
    readonly property real ts: game.uiScale * game.textScale
    width: parent ? parent.width : 0
    implicitHeight: Math.max(label.implicitHeight, figure.implicitHeight)

    Text {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: row.caption
        color: theme.subtext
        font.pixelSize: Math.round(14 * row.ts)
    }
    FittedText {
        id: figure
        objectName: "Value"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(naturalWidth, row.width - label.implicitWidth - Math.round(12 * game.uiScale))
        horizontalAlignment: Text.AlignRight
        text: row.value
        color: row.link ? theme.accent : theme.text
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
