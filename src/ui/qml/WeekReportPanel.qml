pragma ComponentBehavior: Bound
import QtQuick
import qml

// What the last simulate command did to the player's films: openings, award nominations and wins,
// and films that left theaters, one line each.
Card {
    id: panel
    property var report: ({})
    readonly property real ts: Game.uiScale * Game.textScale
    visible: report.shown === true
    spacing: Math.round(10 * s)

    SectionTitle { objectName: "Title"; text: panel.report.title || "" }
    // With "Quiet weeks", the recap's figures.
    Text {
        objectName: "Recap"
        visible: text !== ""
        width: parent.width
        wrapMode: Text.Wrap
        text: panel.report.recap || ""
        color: Theme.text
        font.pixelSize: Math.round(14 * panel.ts)
        font.bold: true
    }
    Text {
        objectName: "Empty"
        visible: (panel.report.rows || []).length === 0
        width: parent.width
        wrapMode: Text.Wrap
        text: panel.report.empty || ""
        color: Theme.subtext
        font.pixelSize: Math.round(14 * panel.ts)
    }
    Repeater {
        objectName: "Rows"
        model: panel.report.rows || []
        delegate: Row {
            id: reportRow
            required property var modelData
            objectName: modelData.kind
            width: panel.width - 2 * panel.inset
            spacing: Math.round(10 * panel.s)
            Rectangle {
                id: tag
                width: Math.round(96 * panel.ts)
                height: kind.implicitHeight + Math.round(6 * panel.s)
                radius: height / 2
                color: reportRow.modelData.good ? Theme.gain : Theme.secondary
                Text {
                    id: kind
                    anchors.centerIn: parent
                    width: parent.width - Math.round(8 * panel.s)
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(8 * panel.s)
                    text: reportRow.modelData.kind
                    color: reportRow.modelData.good ? Theme.card : Theme.secondaryText
                    font.pixelSize: Math.round(11 * panel.ts)
                    font.bold: true
                }
            }
            Column {
                width: parent.width - tag.width - parent.spacing
                Text {
                    objectName: "Movie"
                    width: parent.width
                    elide: Text.ElideRight
                    text: reportRow.modelData.movie
                    color: Theme.text
                    font.pixelSize: Math.round(14 * panel.ts)
                    font.bold: true
                }
                Text {
                    objectName: "Detail"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: reportRow.modelData.detail
                    color: Theme.subtext
                    font.pixelSize: Math.round(13 * panel.ts)
                }
            }
        }
    }
}
