pragma ComponentBehavior: Bound
import QtQuick
import qml

// "News": the trade paper, filtered and paged, then the week's top ten and the year's leaders.
ScreenBase {
    id: screen
    title: "News"
    required property NewsScreenController c

    OptionGroup {
        objectName: "Filter"
        width: parent.width
        caption: "SHOW"
        labels: ["All", "Mine", "Rivals"]
        selected: screen.c ? screen.c.filter : 0
        onChosen: (index) => screen.c.chooseFilter(index)
    }
    PagedCardList {
        objectName: "Feed"
        width: parent.width
        emptyText: "No news yet. Simulate a week to read what the industry did."
        cardFile: "NewsCard.qml"
        list: screen.c ? screen.c.news : null
    }

    Card {
        objectName: "TopTen"
        width: parent.width
        SectionTitle { objectName: "ChartTitle"; width: parent.width; wrapMode: Text.Wrap; text: screen.c ? screen.c.chartTitle : "" }
        Text {
            objectName: "NoChart"
            visible: screen.c !== null && screen.c.chartRows === 0
            text: "No movie played in theaters that week."
            color: Theme.subtext
            font.pixelSize: Math.round(14 * screen.ts)
        }
        Repeater {
            model: screen.c ? screen.c.chart : []
            delegate: TappableCard {
                id: row
                required property var modelData
                required property int index
                readonly property var fields: modelData.fields
                function text(path) { return fields[path] ? fields[path].text : "" }
                objectName: "Row" + index
                card: modelData
                visible: index < screen.c.chartRows
                width: parent.width
                height: visible ? line.implicitHeight + Math.round(8 * screen.s) : 0
                Row {
                    id: line
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: Math.round(8 * screen.s)
                    Text {
                        objectName: "Rank"
                        width: Math.round(24 * screen.ts)
                        text: row.text("Rank")
                        color: Theme.accent
                        font.pixelSize: Math.round(16 * screen.ts)
                        font.bold: true
                    }
                    Column {
                        width: parent.width - 2 * parent.spacing - Math.round(24 * screen.ts) - figures.width
                        FittedText {
                            objectName: "Title"
                            width: parent.width
                            text: row.text("Title")
                            color: Theme.text
                            baseFont.pixelSize: Math.round(15 * screen.ts)
                            baseFont.bold: row.fields["Mine"] !== undefined && row.fields["Mine"].visible
                        }
                        FittedText {
                            objectName: "Studio"
                            width: parent.width
                            text: row.text("Studio")
                            color: Theme.subtext
                            baseFont.pixelSize: Math.round(12 * screen.ts)
                        }
                    }
                    Column {
                        id: figures
                        width: Math.round(78 * screen.ts)
                        Text {
                            objectName: "Gross"
                            width: parent.width
                            horizontalAlignment: Text.AlignRight
                            text: row.text("Gross")
                            color: Theme.text
                            font.pixelSize: Math.round(15 * screen.ts)
                        }
                        Text {
                            objectName: "Change"
                            width: parent.width
                            horizontalAlignment: Text.AlignRight
                            text: row.text("Change")
                            color: Theme.subtext
                            font.pixelSize: Math.round(12 * screen.ts)
                        }
                    }
                }
            }
        }
    }

    Card {
        objectName: "Leaders"
        width: parent.width
        SectionTitle { text: screen.c ? screen.c.leadersTitle : "" }
        CardValue { objectName: "BestOpening"; width: parent.width; caption: "BIGGEST OPENING"; value: screen.c ? screen.c.bestOpening : "" }
        CardValue { objectName: "TopGrosser"; width: parent.width; caption: "TOP GROSSER"; value: screen.c ? screen.c.topGrosser : "" }
    }
}
