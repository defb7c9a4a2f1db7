import QtQuick

// Why a movie did well or badly: the verdict, a bar for what the average film grossed over the same
// weeks, a bar per cause of its grosses against it (helps to the right, hurts to the left of the middle
// line) and its profit and loss.
Card {
    id: panel
    property var why: ({})
    readonly property real ts: game.uiScale * game.textScale
    visible: why.shown === true

    SectionTitle { text: "Why" }
    Text {
        objectName: "Verdict"
        width: parent.width
        wrapMode: Text.Wrap
        text: panel.why.verdict || ""
        color: theme.text
        font.pixelSize: Math.round(15 * panel.ts)
    }
    Repeater {
        objectName: "Causes"
        model: panel.why.causes || []
        delegate: Column {
            required property var modelData
            width: panel.width - 2 * panel.inset
            spacing: Math.round(2 * panel.s)
            Item {
                width: parent.width
                height: Math.max(label.implicitHeight, amount.implicitHeight)
                Text { id: label; anchors.left: parent.left; text: modelData.label; color: theme.subtext; font.pixelSize: Math.round(13 * panel.ts) }
                Text {
                    id: amount
                    objectName: "Amount"
                    anchors.right: parent.right
                    text: modelData.amount
                    color: modelData.baseline ? theme.text : modelData.share < 0 ? theme.danger : theme.gain
                    font.pixelSize: Math.round(13 * panel.ts)
                    font.bold: true
                }
            }
            Item {
                width: parent.width
                height: Math.round(10 * panel.s)
                Rectangle { anchors.fill: parent; radius: height / 2; color: theme.secondary }
                Rectangle { x: parent.width / 2 - width / 2; width: Math.max(1, Math.round(panel.s)); height: parent.height; color: theme.subtext }
                Rectangle {
                    objectName: "Bar"
                    readonly property real half: parent.width / 2
                    x: modelData.share < 0 ? half + modelData.share * half : half
                    width: Math.max(Math.round(2 * panel.s), Math.abs(modelData.share) * half)
                    height: parent.height
                    radius: height / 2
                    color: modelData.baseline ? theme.subtext : modelData.share < 0 ? theme.danger : theme.gain
                }
            }
        }
    }
    Repeater {
        model: panel.why.lines || []
        delegate: DetailRow {
            required property var modelData
            objectName: modelData.caption
            caption: modelData.caption
            value: modelData.value
        }
    }
}
