pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import qml

// An area chart of a series (a movie's weekly box office): the filled area under the line, the line,
// value ticks on the left and the weeks underneath.
Item {
    id: chart
    property var values: []
    property color lineColor: Theme.accent
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    readonly property real axisWidth: Math.round(56 * ts)
    readonly property real axisHeight: Math.round(20 * ts)
    implicitHeight: Math.round(200 * s)

    AreaChartData {
        id: numbers
        values: chart.values
    }

    Item {
        id: plot
        objectName: "Plot"
        x: chart.axisWidth
        width: chart.width - chart.axisWidth
        height: chart.height - chart.axisHeight

        Repeater {
            model: numbers.valueLabels.length
            delegate: Rectangle {
                required property int index
                width: plot.width
                height: 1
                y: plot.height - plot.height * index / (numbers.valueLabels.length - 1)
                color: Theme.cardBorder
            }
        }

        Shape {
            objectName: "Area"
            anchors.fill: parent
            visible: numbers.points.length > 1
            ShapePath {
                strokeColor: "transparent"
                fillColor: Qt.rgba(chart.lineColor.r, chart.lineColor.g, chart.lineColor.b, 0.28)
                startX: 0
                startY: plot.height
                PathPolyline { path: chart.outline(true) }
            }
            ShapePath {
                strokeColor: chart.lineColor
                strokeWidth: Math.max(2, Math.round(2.5 * chart.s))
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                capStyle: ShapePath.RoundCap
                startX: 0
                startY: plot.height
                PathPolyline { path: chart.outline(false) }
            }
        }
    }

    Repeater {
        model: numbers.valueLabels
        delegate: Text {
            required property int index
            required property string modelData
            width: chart.axisWidth - Math.round(6 * chart.s)
            horizontalAlignment: Text.AlignRight
            y: plot.height - plot.height * index / (numbers.valueLabels.length - 1) - height / 2
            text: "$" + modelData
            color: Theme.subtext
            font.pixelSize: Math.round(10 * chart.ts)
        }
    }

    Repeater {
        objectName: "Weeks"
        model: numbers.weekLabels
        delegate: Text {
            required property int index
            required property string modelData
            readonly property real step: numbers.weekLabels.length > 1 ? plot.width / (numbers.weekLabels.length - 1) : 0
            // Every label when they fit, otherwise every few weeks.
            visible: index % Math.max(1, Math.ceil(numbers.weekLabels.length * 24 * chart.ts / Math.max(1, plot.width))) === 0
            x: Math.max(plot.x, Math.min(chart.width - width, plot.x + index * step - width / 2))
            y: plot.height + Math.round(3 * chart.s)
            text: modelData
            color: Theme.subtext
            font.pixelSize: Math.round(10 * chart.ts)
        }
    }

    // The series as plot coordinates; the area version closes along the bottom.
    function outline(closed) {
        const pts = numbers.points
        const out = []
        for (let i = 0; i < pts.length; ++i)
            out.push(Qt.point(pts[i].x * plot.width, plot.height - pts[i].y * plot.height))
        if (closed && pts.length > 0) {
            out.push(Qt.point(plot.width, plot.height))
            out.push(Qt.point(0, plot.height))
        }
        return out
    }
}
