pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import qml

// The studios' box office by year, one line each (the player's in the accent colour), with the value
// ticks on the left, the years underneath and a legend of this year's grosses and market shares, biggest
// first. An unfinished year is drawn dashed from the last whole one, as so far.
Column {
    id: chart
    property var series: []
    property var years: []
    property var ticks: []
    // How much of the last year is played; "" once it is whole.
    property string soFar: ""
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    readonly property real axisWidth: Math.round(56 * ts)
    // Rival colours that stay clear of both themes' accents (red in the light theme, gold in the dark).
    readonly property var palette: ["#3d9970", "#8e7dbe", "#4a90c2", "#c06c84", "#7a9a3a", "#6c7a89"]
    function colorOf(index) { return series[index].player ? Theme.accent : palette[index % palette.length] }
    spacing: Math.round(10 * s)

    Item {
        width: chart.width
        height: Math.round(190 * chart.s)
        Item {
            id: plot
            objectName: "Plot"
            x: chart.axisWidth
            width: parent.width - chart.axisWidth - Math.round(8 * chart.s)
            height: parent.height - Math.round(20 * chart.ts)
            function at(p) { return Qt.point(p.x * width, height - p.y * height) }

            Repeater {
                model: chart.ticks.length
                delegate: Rectangle {
                    required property int index
                    width: plot.width
                    height: 1
                    y: plot.height - plot.height * index / Math.max(1, chart.ticks.length - 1)
                    color: Theme.cardBorder
                }
            }
            Repeater {
                model: chart.series
                delegate: Shape {
                    id: seriesLine
                    required property var modelData
                    required property int index
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: chart.colorOf(seriesLine.index)
                        strokeWidth: Math.max(2, Math.round((seriesLine.modelData.player ? 3.5 : 2) * chart.s))
                        fillColor: "transparent"
                        joinStyle: ShapePath.RoundJoin
                        capStyle: ShapePath.RoundCap
                        PathPolyline { path: seriesLine.modelData.points.map(p => plot.at(p)) }
                    }
                    ShapePath {
                        strokeColor: chart.colorOf(seriesLine.index)
                        strokeWidth: Math.max(2, Math.round((seriesLine.modelData.player ? 3.5 : 2) * chart.s))
                        strokeStyle: ShapePath.DashLine
                        dashPattern: [2, 2]
                        fillColor: "transparent"
                        capStyle: ShapePath.FlatCap
                        PathPolyline { path: (seriesLine.modelData.soFar || []).map(p => plot.at(p)) }
                    }
                }
            }
        }
        Repeater {
            model: chart.ticks
            delegate: Text {
                required property int index
                required property string modelData
                width: chart.axisWidth - Math.round(6 * chart.s)
                horizontalAlignment: Text.AlignRight
                y: plot.height - plot.height * index / Math.max(1, chart.ticks.length - 1) - height / 2
                text: modelData
                color: Theme.subtext
                font.pixelSize: Math.round(10 * chart.ts)
            }
        }
        Repeater {
            objectName: "Years"
            model: chart.years
            delegate: Text {
                required property int index
                required property string modelData
                readonly property real step: chart.years.length > 1 ? plot.width / (chart.years.length - 1) : 0
                x: Math.max(plot.x, Math.min(chart.width - width, plot.x + (chart.years.length > 1 ? index * step : plot.width / 2) - width / 2))
                y: plot.height + Math.round(3 * chart.s)
                text: "Y" + modelData
                color: Theme.subtext
                font.pixelSize: Math.round(10 * chart.ts)
            }
        }
    }

    Text {
        objectName: "ThisYear"
        width: chart.width
        wrapMode: Text.Wrap
        text: chart.years.length > 0 ? "YEAR " + chart.years[chart.years.length - 1] + (chart.soFar !== "" ? " " + chart.soFar.toUpperCase() : "") : ""
        color: Theme.subtext
        font.pixelSize: Math.round(11 * chart.ts)
        font.letterSpacing: 0.6
    }
    Repeater {
        objectName: "Legend"
        model: chart.series
        delegate: Column {
            id: legendEntry
            required property var modelData
            required property int index
            objectName: "Studio" + index
            width: chart.width
            spacing: 2
            Row {
                width: parent.width
                spacing: Math.round(8 * chart.s)
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.round(12 * chart.s)
                    height: width
                    radius: width / 2
                    color: chart.colorOf(legendEntry.index)
                }
                FittedText {
                    objectName: "Name"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Math.round(20 * chart.s) - figures.implicitWidth - parent.spacing
                    text: legendEntry.modelData.name
                    color: Theme.text
                    baseFont.pixelSize: Math.round(14 * chart.ts)
                    baseFont.bold: legendEntry.modelData.player
                }
                Text {
                    id: figures
                    objectName: "Share"
                    text: legendEntry.modelData.thisYear + "  \u00B7  " + legendEntry.modelData.shareText
                    color: Theme.subtext
                    font.pixelSize: Math.round(13 * chart.ts)
                }
            }
            Rectangle {
                width: parent.width
                height: Math.round(6 * chart.s)
                radius: height / 2
                color: Theme.cardBorder
                Rectangle {
                    width: parent.width * Math.min(1, legendEntry.modelData.share)
                    height: parent.height
                    radius: height / 2
                    color: chart.colorOf(legendEntry.index)
                }
            }
        }
    }
}
