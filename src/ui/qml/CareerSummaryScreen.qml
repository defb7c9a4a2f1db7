pragma ComponentBehavior: Bound
import QtQuick
import qml

// The career's end: the final score and its formula, three charts by year, the best and worst films,
// the awards won.
ScreenBase {
    id: summary
    title: "Career Summary"
    required property CareerSummaryScreenController c

    Card {
        objectName: "Score"
        width: parent.width
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: summary.c ? summary.c.headline : ""
            color: Theme.subtext
            font.pixelSize: Math.round(14 * summary.ts)
        }
        Text {
            objectName: "FinalScore"
            width: parent.width
            wrapMode: Text.Wrap
            text: summary.c ? summary.c.score : ""
            color: Theme.accent
            font.pixelSize: Math.round(28 * summary.ts)
            font.bold: true
        }
        Repeater {
            model: summary.c ? summary.c.parts : []
            delegate: DetailRow {
                required property var modelData
                width: parent.width
                caption: modelData.label
                value: modelData.value
            }
        }
        Text {
            objectName: "Formula"
            width: parent.width
            wrapMode: Text.Wrap
            text: summary.c ? summary.c.formula : ""
            color: Theme.subtext
            font.pixelSize: Math.round(12 * summary.ts)
            font.italic: true
        }
    }
    Card {
        objectName: "Charts"
        width: parent.width
        Repeater {
            model: summary.c ? summary.c.charts : []
            delegate: BarChart {
                required property var modelData
                width: parent.width
                title: modelData.title
                bars: modelData.bars
            }
        }
    }
    Card {
        objectName: "Films"
        width: parent.width
        SectionTitle { text: "Best and worst films" }
        Text {
            visible: summary.c !== null && summary.c.films.length === 0
            text: "No film released yet."
            color: Theme.subtext
            font.pixelSize: Math.round(14 * summary.ts)
        }
        Repeater {
            model: summary.c ? summary.c.films : []
            delegate: Column {
                id: film
                required property var modelData
                width: parent.width
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: film.modelData.heading + ": " + film.modelData.name
                    color: film.modelData.heading === "Best" ? Theme.gain : Theme.danger
                    font.pixelSize: Math.round(15 * summary.ts)
                    font.bold: true
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: film.modelData.figures
                    color: Theme.text
                    font.pixelSize: Math.round(13 * summary.ts)
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: film.modelData.verdict
                    color: Theme.subtext
                    font.pixelSize: Math.round(13 * summary.ts)
                    font.italic: true
                }
            }
        }
    }
    Card {
        objectName: "Awards"
        width: parent.width
        SectionTitle { text: "Awards won" }
        Text {
            visible: summary.c !== null && summary.c.awards.length === 0
            width: parent.width
            wrapMode: Text.Wrap
            text: "No award won yet."
            color: Theme.subtext
            font.pixelSize: Math.round(14 * summary.ts)
        }
        Repeater {
            model: summary.c ? summary.c.awards : []
            delegate: Column {
                id: award
                required property var modelData
                width: parent.width
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: award.modelData.title
                    color: Theme.text
                    font.pixelSize: Math.round(15 * summary.ts)
                    font.bold: true
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: award.modelData.detail
                    color: Theme.subtext
                    font.pixelSize: Math.round(13 * summary.ts)
                }
            }
        }
    }
    GameButton {
        objectName: "HallOfFame"
        width: parent.width
        kind: "secondary"
        text: "Hall of Fame"
        onClicked: summary.c.openHallOfFame()
    }
}
