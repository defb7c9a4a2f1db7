pragma ComponentBehavior: Bound
import QtQuick
import qml

// "Studio Stats": the player's career figures and award tallies.
ScreenBase {
    id: stats
    title: "Studio Stats"
    required property StudioStatsScreenController c
    readonly property var fields: c ? c.stats.fields : ({})
    function text(path) { return fields[path] ? fields[path].text : "" }

    StudioCard {
        objectName: "InfoPanel"
        width: parent.width
        panel: true
        card: stats.c ? stats.c.panel : null
    }
    // Contest only: what the studio owes, may still borrow and pays each week (overheads), how many weeks
    // its cash and credit last, and its loan actions.
    Card {
        objectName: "MoneyPanel"
        visible: stats.c ? stats.c.contest : false
        width: parent.width
        SectionTitle { text: "Money" }
        Text {
            objectName: "LowCashWarning"
            visible: text !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            text: stats.c ? stats.c.lowCashWarning : ""
            color: Theme.danger
            font.pixelSize: Math.round(15 * stats.ts)
            font.bold: true
        }
        Grid {
            width: parent.width
            columns: 2
            rowSpacing: Math.round(8 * stats.s)
            Repeater {
                model: [{ path: "Money/Debt", caption: "DEBT", money: true },
                        { path: "Money/CreditLine", caption: "CREDIT LINE", money: true },
                        { path: "Money/Overheads", caption: "OVERHEADS", money: true },
                        { path: "Money/Weeks", caption: "WEEKS LEFT" }]
                delegate: CardValue {
                    required property var modelData
                    objectName: modelData.path
                    width: parent.width / 2
                    caption: modelData.caption
                    value: (modelData.money ? "$" : "") + stats.text(modelData.path)
                }
            }
        }
        Row {
            spacing: Math.round(8 * stats.s)
            width: parent.width
            GameButton {
                objectName: "Borrow"
                width: (parent.width - parent.spacing) / 2
                text: "Borrow"
                onClicked: stats.c.borrow()
            }
            GameButton {
                objectName: "Repay"
                kind: "secondary"
                width: (parent.width - parent.spacing) / 2
                text: "Repay"
                onClicked: stats.c.repay()
            }
        }
    }
    Card {
        objectName: "CareerPanel"
        width: parent.width
        SectionTitle { text: "Career" }
        Repeater {
            // One grid row per line of figures.
            model: [[{ path: "Career/StartingCash", caption: "STARTING CASH", money: true },
                     { path: "Career/Earnings", caption: "CAREER EARNINGS", money: true },
                     { path: "Career/BoxOffice", caption: "TOTAL BOX OFFICE", money: true },
                     { path: "Career/Cash", caption: "CASH", money: true }],
                    [{ path: "Movies/Total", caption: "TOTAL MOVIES" },
                     { path: "Movies/Independent", caption: "INDEPENDENT" },
                     { path: "Movies/Blockbuster", caption: "BLOCKBUSTERS" }],
                    [{ path: "Best/Opening", caption: "BEST OPENING", money: true },
                     { path: "Best/Total", caption: "BEST TOTAL", money: true },
                     { path: "Best/Ratio", caption: "BEST RATIO" }],
                    [{ path: "Ratios/2", caption: "2X BUDGET" }, { path: "Ratios/3", caption: "3X BUDGET" },
                     { path: "Ratios/4", caption: "4X BUDGET" }, { path: "Ratios/5", caption: "5X BUDGET" }]]
            delegate: Grid {
                id: ratioGrid
                required property var modelData
                width: parent.width
                columns: 2
                rowSpacing: Math.round(8 * stats.s)
                Repeater {
                    model: ratioGrid.modelData
                    delegate: CardValue {
                        required property var modelData
                        objectName: modelData.path
                        width: parent.width / 2
                        caption: modelData.caption
                        value: (modelData.money ? "$" : "") + stats.text(modelData.path)
                    }
                }
            }
        }
    }
    Card {
        objectName: "PrestigePanel"
        width: parent.width
        SectionTitle { text: "Prestige" }
        Text {
            visible: !stats.c || stats.c.prestigeChanges.length === 0
            width: parent.width
            wrapMode: Text.Wrap
            text: "No change to the studio's prestige in the last two years."
            color: Theme.subtext
            font.pixelSize: Math.round(13 * stats.ts)
        }
        Repeater {
            model: stats.c ? stats.c.prestigeChanges : []
            delegate: Text {
                required property string modelData
                objectName: "PrestigeChange"
                width: parent.width
                wrapMode: Text.Wrap
                text: modelData
                color: Theme.text
                font.pixelSize: Math.round(13 * stats.ts)
            }
        }
    }
    Card {
        objectName: "StandingsPanel"
        width: parent.width
        SectionTitle { text: "Box Office Standings" }
        StandingsChart {
            objectName: "Standings"
            width: parent.width
            series: stats.c ? stats.c.standings : []
            years: stats.c ? stats.c.standingYears : []
            ticks: stats.c ? stats.c.standingTicks : []
            soFar: stats.c ? stats.c.standingSoFar : ""
        }
    }
    Card {
        objectName: "AwardsPanel"
        width: parent.width
        SectionTitle { text: "Awards" }
        CardValue {
            objectName: "Awards/BestPicture"
            caption: "BEST PICTURE"
            value: stats.text("Awards/BestPicture")
        }
        Repeater {
            model: 5
            delegate: Column {
                id: award
                required property int index
                readonly property string path: "Awards/" + index + "/"
                width: parent.width
                spacing: 2
                Text {
                    text: stats.text(parent.path + "Name")
                    color: Theme.accent
                    font.pixelSize: Math.round(14 * stats.ts)
                    font.bold: true
                }
                Row {
                    spacing: Math.round(16 * stats.s)
                    Text { objectName: "Wins"; text: stats.text(award.path + "Wins"); color: Theme.text; font.pixelSize: Math.round(14 * stats.ts) }
                    Text { objectName: "Nominations"; text: stats.text(award.path + "Nominations"); color: Theme.subtext; font.pixelSize: Math.round(14 * stats.ts) }
                }
            }
        }
    }
}
