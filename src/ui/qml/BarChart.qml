pragma ComponentBehavior: Bound
import QtQuick
import qml

// One figure by year as bars, the newest on the right, with the first and last year underneath and
// the highest value above.
Column {
    id: chart
    property string title: ""
    property var bars: []
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    readonly property real gap: Math.max(1, Math.round(2 * s))
    spacing: Math.round(4 * s)

    Text {
        width: chart.width
        wrapMode: Text.Wrap
        text: chart.title + (chart.bars.length > 0 ? "" : ": no full year yet")
        color: Theme.text
        font.pixelSize: Math.round(15 * chart.ts)
        font.bold: true
    }
    Text {
        width: chart.width
        visible: chart.bars.length > 0
        text: {
            let top = null
            for (const b of chart.bars) if (top === null || b.fraction > top.fraction) top = b
            return top ? "Highest " + top.label + " (year " + top.year + ")" : ""
        }
        color: Theme.subtext
        font.pixelSize: Math.round(12 * chart.ts)
    }
    Row {
        width: chart.width
        height: Math.round(110 * chart.s)
        visible: chart.bars.length > 0
        spacing: chart.gap
        Repeater {
            model: chart.bars
            delegate: Item {
                id: bar
                required property var modelData
                width: Math.max(1, (chart.width - (chart.bars.length - 1) * chart.gap) / Math.max(1, chart.bars.length))
                height: parent.height
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Math.max(1, parent.height * bar.modelData.fraction)
                    color: Theme.accent
                }
            }
        }
    }
    Item {
        width: chart.width
        height: first.implicitHeight
        visible: chart.bars.length > 0
        Text {
            id: first
            text: chart.bars.length > 0 ? "Year " + chart.bars[0].year : ""
            color: Theme.subtext
            font.pixelSize: Math.round(12 * chart.ts)
        }
        Text {
            anchors.right: parent.right
            text: chart.bars.length > 1 ? "Year " + chart.bars[chart.bars.length - 1].year : ""
            color: Theme.subtext
            font.pixelSize: Math.round(12 * chart.ts)
        }
    }
}
