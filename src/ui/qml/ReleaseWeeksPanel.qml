pragma ComponentBehavior: Bound
import QtQuick
import qml

// The weeks a movie waiting for its release could open in: for each number of weeks to enter in the
// release window, the opening week's seasonal or holiday bonus and the films already due then.
Card {
    id: panel
    property var weeks: []
    // The weeks to wait now set, and what a tap on a row does with its number.
    property int chosen: 0
    signal choose(int wait)
    readonly property real ts: Game.uiScale * Game.textScale
    visible: weeks.length > 0
    spacing: Math.round(10 * s)

    SectionTitle { text: "Release Weeks" }
    Text {
        width: parent.width
        wrapMode: Text.Wrap
        text: "Tap a week to release the film then."
        color: Theme.subtext
        font.pixelSize: Math.round(13 * panel.ts)
    }
    Repeater {
        model: panel.weeks
        // The whole row is the control: a tap, or Enter or Space, picks its week.
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "Week" + modelData.wait
            width: panel.width - 2 * panel.inset
            height: lines.implicitHeight
            Column {
                id: lines
                width: parent.width
                spacing: Math.round(2 * panel.s)
                Rectangle {
                    visible: row.index > 0
                    width: parent.width
                    height: 1
                    color: Theme.cardBorder
                }
                Item {
                    width: parent.width
                    height: Math.max(when.implicitHeight, bonus.implicitHeight)
                    Text {
                        id: when
                        objectName: "When"
                        anchors.left: parent.left
                        text: (Number(row.modelData.wait) === panel.chosen ? "\u2713 " : "") + row.modelData.when
                        color: Theme.text
                        font.pixelSize: Math.round(14 * panel.ts)
                        font.bold: true
                    }
                    // A long holiday's name wraps rather than cutting the weeks short.
                    Text {
                        id: bonus
                        objectName: "Bonus"
                        anchors.right: parent.right
                        width: Math.min(implicitWidth, parent.width - when.implicitWidth - Math.round(8 * panel.s))
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignRight
                        text: row.modelData.bonus
                        color: row.modelData.boosted ? Theme.gain : Theme.subtext
                        font.pixelSize: Math.round(14 * panel.ts)
                        font.bold: row.modelData.boosted
                    }
                }
                Text {
                    objectName: "Due"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: row.modelData.date + " \u00b7 " + row.modelData.due
                    color: Theme.subtext
                    font.pixelSize: Math.round(13 * panel.ts)
                }
            }
            PressArea {
                objectName: "Pick"
                anchors.fill: parent
                name: "Release " + row.modelData.when
                onActivated: panel.choose(Number(row.modelData.wait))
            }
        }
    }
}
