import QtQuick
import qml

// Its loaders build parts that read this file's ids. Qt 6.4's Loader cannot build components bound
// to their file (pragma ComponentBehavior: Bound), which is what lets qmllint take those reads as
// qualified; so that one check is off here.
// qmllint disable unqualified

// "Movie": one movie from its status to its awards.
ScreenBase {
    id: screen
    title: "Movie"
    required property MovieScreenController c
    readonly property var whyData: c ? c.why : ({})
    readonly property var info: c ? c.info.fields : ({})
    readonly property var plot: c ? c.plot.fields : ({})
    readonly property var budget: c ? c.budget.fields : ({})
    readonly property var takings: c ? c.boxOffice.fields : ({})
    function field(map, path) { return map[path] ? map[path].text : "" }

    // Name, genre, status, studio and the two headline figures.
    Card {
        objectName: "InfoPanel"
        width: parent.width
        visible: screen.c !== null && screen.c.hasMovie
        Row {
            width: parent.width
            spacing: Math.round(12 * screen.s)
            GenreIcon {
                objectName: "Logo"
                topColor: screen.field(screen.info, "Logo/Top") || "#888888"
                bottomColor: screen.field(screen.info, "Logo/Bottom") || "#444444"
                source: screen.info["Logo"] ? screen.info["Logo"].image : ""
            }
            Column {
                width: parent.width - Math.round(68 * screen.s)
                anchors.verticalCenter: parent.verticalCenter
                Text { objectName: "Name"; width: parent.width; wrapMode: Text.Wrap; text: screen.field(screen.info, "Name"); color: Theme.text; font.pixelSize: Math.round(20 * screen.ts); font.bold: true }
                FittedText { objectName: "Status"; width: parent.width; text: screen.field(screen.info, "Status"); color: Theme.accent; baseFont.pixelSize: Math.round(14 * screen.ts) }
            }
        }
        DetailRow {
            objectName: "Studio"
            caption: "Studio"
            value: screen.field(screen.info, "Studio")
            link: value !== "N/A"
            onTapped: screen.c.info.press("Studio")
        }
        DetailRow { objectName: "Score"; caption: "Critic Score"; value: screen.field(screen.info, "Score") }
        DetailRow { objectName: "BoxOffice"; caption: "Box Office"; value: "$" + screen.field(screen.info, "BoxOffice") }
    }

    Card {
        objectName: "PlotPanel"
        width: parent.width
        visible: screen.c !== null && screen.c.hasMovie
        SectionTitle { text: "Plot" }
        Repeater {
            model: [{ name: "Type", caption: "Type" }, { name: "Genre", caption: "Genre" }, { name: "Arc", caption: "Arc" },
                    { name: "Rating", caption: "Rating" }, { name: "Runtime", caption: "Runtime" }]
            delegate: DetailRow {
                required property var modelData
                objectName: modelData.name
                caption: modelData.caption
                value: screen.field(screen.plot, modelData.name)
            }
        }
        DetailRow {
            objectName: "Franchise"
            caption: "Franchise"
            value: screen.field(screen.plot, "Franchise")
            link: value !== "N/A"
            onTapped: screen.c.plot.press("Franchise")
        }
    }

    Repeater {
        model: [{ name: "WriterPanel", heading: "Writer", empty: "No writer hired yet", role: "writer" },
                { name: "DirectorPanel", heading: "Director", empty: "No director hired yet", role: "director" }]
        delegate: Column {
            id: crewPanel
            required property var modelData
            readonly property CardView view: screen.c ? screen.c[modelData.role] : null
            readonly property var viewFields: view ? view.fields : ({})
            readonly property bool vacant: view !== null && viewFields.Empty !== undefined && viewFields.Empty.visible
            objectName: modelData.name
            width: screen.width - 2 * screen.margin
            visible: screen.c !== null && screen.c.hasMovie
            spacing: Math.round(10 * screen.s)
            SectionTitle { text: crewPanel.modelData.heading }
            Text { objectName: "Empty"; visible: parent.vacant; text: crewPanel.modelData.empty; color: Theme.subtext; font.pixelSize: Math.round(14 * screen.ts) }
            TappableCard {
                id: hired
                width: parent.width
                height: person.implicitHeight
                visible: !parent.vacant
                card: parent.view
                PersonCard { id: person; width: parent.width; card: hired.card }
            }
        }
    }

    // The sections below the first screenful, built one a frame after the screen opens (as the
    // controller counts them up), so that the opening frames stay short. Each takes no room until it
    // is built, and none while hidden.
    component LaterSection: Loader {
        property int section
        property bool shown: screen.c !== null && screen.c.hasMovie
        width: parent ? parent.width : 0
        active: screen.c !== null && screen.c.builtSections >= section
        visible: shown
    }

    LaterSection {
        section: 1
        shown: screen.c !== null && screen.c.cast.active
        sourceComponent: PagedCardList {
            objectName: "Cast"
            heading: "Cast"
            emptyText: "This movie has no cast"
            cardFile: "PersonCard.qml"
            list: screen.c ? screen.c.cast : null
        }
    }

    LaterSection {
        section: 2
        sourceComponent: Card {
            objectName: "BudgetPanel"
            SectionTitle { text: "Budget" }
            Repeater {
                model: [{ name: "Writer", caption: "Writer", money: true }, { name: "Director", caption: "Director", money: true },
                        { name: "Cast", caption: "Cast", money: true }, { name: "Points", caption: "Points" },
                        { name: "BudgetWOAds", caption: "Without Marketing", money: true },
                        { name: "Marketing", caption: "Marketing", money: true }, { name: "Total", caption: "Total", money: true }]
                delegate: DetailRow {
                    required property var modelData
                    objectName: modelData.name
                    caption: modelData.caption
                    value: (modelData.money ? "$" : "") + screen.field(screen.budget, modelData.name)
                }
            }
        }
    }

    LaterSection {
        section: 2
        sourceComponent: Card {
            objectName: "BoxOfficePanel"
            SectionTitle { text: "Box Office" }
            DetailRow {
                objectName: "Opening"
                caption: "Opening"
                value: (screen.field(screen.takings, "Opening") === "N/A" ? "" : "$") + screen.field(screen.takings, "Opening")
            }
            DetailRow { objectName: "Total"; caption: "Total"; value: "$" + screen.field(screen.takings, "Total") }
            ListView {
                id: strip
                objectName: "Weeks"
                width: parent.width
                // As tall as a chip's two lines; a chip as wide as its amount.
                height: count > 0 ? Math.max(Math.round(58 * screen.s), Math.round((12 + 14) * 1.3 * screen.ts) + Math.round(10 * screen.s)) : 0
                orientation: ListView.Horizontal
                spacing: Math.round(8 * screen.s)
                clip: true
                model: screen.c ? screen.c.weeks : []
                delegate: Rectangle {
                    id: weekTile
                    required property var modelData
                    width: Math.max(Math.round(96 * screen.s), chip.implicitWidth + Math.round(16 * screen.s))
                    height: strip.height
                    radius: Math.round(10 * screen.s)
                    color: Theme.secondary
                    Column {
                        id: chip
                        anchors.centerIn: parent
                        Text { anchors.horizontalCenter: parent.horizontalCenter; text: weekTile.modelData.label; color: Theme.subtext; font.pixelSize: Math.round(12 * screen.ts) }
                        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "$" + weekTile.modelData.amount; color: Theme.text; font.pixelSize: Math.round(14 * screen.ts); font.bold: true }
                    }
                }
                Connections {
                    target: screen.c
                    function onWeeksReset() { strip.positionViewAtBeginning() }
                }
            }
            AreaChart {
                objectName: "Chart"
                width: parent.width
                visible: strip.count > 0
                values: screen.c ? screen.c.chartValues : []
            }
        }
    }

    LaterSection {
        section: 3
        shown: screen.c !== null && screen.c.hasMovie && screen.whyData.shown === true
        sourceComponent: WhyPanel {
            objectName: "WhyPanel"
            why: screen.c && screen.c.hasMovie ? screen.c.why : ({})
        }
    }

    LaterSection {
        section: 3
        shown: screen.c !== null && screen.c.awards.active
        sourceComponent: PagedCardList {
            objectName: "Awards"
            heading: "Awards"
            emptyText: "No awards or nominations"
            cardFile: "AwardCard.qml"
            list: screen.c ? screen.c.awards : null
        }
    }
}
