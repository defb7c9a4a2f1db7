pragma ComponentBehavior: Bound
import QtQuick
import qml

// Why a movie did well or badly: the verdict, a bar for what the average film grossed over the same
// weeks, a bar per cause of its grosses against it (helps to the right, hurts to the left of the middle
// line) and its profit and loss.
Card {
    id: panel
    property var why: ({})
    readonly property real ts: Game.uiScale * Game.textScale
    visible: why.shown === true

    SectionTitle { text: "Why" }
    Text {
        objectName: "Verdict"
        width: parent.width
        wrapMode: Text.Wrap
        text: panel.why.verdict || ""
        color: Theme.text
        font.pixelSize: Math.round(15 * panel.ts)
    }
    Repeater {
        objectName: "Causes"
        model: panel.why.causes || []
        delegate: Column {
            id: cause
            required property var modelData
            width: panel.width - 2 * panel.inset
            spacing: Math.round(2 * panel.s)
            Item {
                width: parent.width
                height: Math.max(label.implicitHeight, amount.implicitHeight)
                Text { id: label; anchors.left: parent.left; text: cause.modelData.label; color: Theme.subtext; font.pixelSize: Math.round(13 * panel.ts) }
                Text {
                    id: amount
                    objectName: "Amount"
                    anchors.right: parent.right
                    text: cause.modelData.amount
                    color: cause.modelData.baseline ? Theme.text : cause.modelData.share < 0 ? Theme.danger : Theme.gain
                    font.pixelSize: Math.round(13 * panel.ts)
                    font.bold: true
                }
            }
            Item {
                width: parent.width
                height: Math.round(10 * panel.s)
                Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.secondary }
                Rectangle { x: parent.width / 2 - width / 2; width: Math.max(1, Math.round(panel.s)); height: parent.height; color: Theme.subtext }
                Rectangle {
                    objectName: "Bar"
                    readonly property real half: parent.width / 2
                    x: cause.modelData.share < 0 ? half + cause.modelData.share * half : half
                    width: Math.max(Math.round(2 * panel.s), Math.abs(cause.modelData.share) * half)
                    height: parent.height
                    radius: height / 2
                    color: cause.modelData.baseline ? Theme.subtext : cause.modelData.share < 0 ? Theme.danger : Theme.gain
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
