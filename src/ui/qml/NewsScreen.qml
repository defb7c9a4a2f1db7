pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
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
    // Beside the filter: one kind of news, and the words (a title, a name) every item shown holds.
    Row {
        objectName: "Find"
        width: parent.width
        spacing: Math.round(8 * screen.s)
        DropDown {
            id: kind
            objectName: "Kind"
            Accessible.name: "Kind of news"
            width: Math.round((parent.width - parent.spacing) * 0.5)
            model: screen.c ? screen.c.kinds : []
            currentIndex: screen.c ? screen.c.kind : 0
            onActivated: (i) => screen.c.chooseKind(i)
        }
        TextField {
            objectName: "Search"
            Accessible.name: "Search the news for a title or a name"
            width: parent.width - kind.width - parent.spacing
            height: kind.height
            placeholderText: "\u2315 Search"
            text: screen.c ? screen.c.words : ""
            onEditingFinished: screen.c.search(text)
            font.pixelSize: Math.round(15 * screen.ts)
            color: Theme.text
            placeholderTextColor: Theme.subtext
            selectByMouse: true
            leftPadding: Math.round(12 * screen.s)
            verticalAlignment: TextInput.AlignVCenter
            background: Rectangle {
                radius: Math.round(12 * screen.s)
                color: Theme.card
                border.width: parent.activeFocus ? Math.max(2, Math.round(3 * screen.s)) : 1
                border.color: parent.activeFocus ? Theme.focus : Theme.cardBorder
            }
        }
    }
    PagedCardList {
        objectName: "Feed"
        width: parent.width
        emptyText: screen.c && (screen.c.kind > 0 || screen.c.words !== "")
                   ? "No news of this kind holds these words. Pick another kind or search for other words."
                   : "No news yet. Simulate a week to read what the industry did."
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
            width: parent.width
            wrapMode: Text.Wrap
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
