pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import qml

// The filters of the "Person Search" and "Movie Search" popups: the name words, the on/off filters by
// group, the sort key and order, and for people the overall and cost ranges. The search screen holds
// and checks every value; this panel only shows them and passes the taps on.
Column {
    id: panel
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    readonly property bool movies: PopupManager.current !== null && PopupManager.current.templateName === "Movie Search"
    readonly property SearchScreenController search: {
        const list = ScreenManager.screens
        for (let i = 0; i < list.length; ++i)
            if (list[i].name === "Search") return list[i].controller
        return null
    }
    readonly property var filter: search ? (movies ? search.movieFilter : search.personFilter) : ({})
    readonly property var toggles: search ? (movies ? search.movieToggles : search.personToggles) : []
    readonly property var sorts: search ? (movies ? search.movieSorts : search.personSorts) : []
    readonly property string prefix: movies ? "movie" : "person"
    readonly property var groups: movies ? ["Type", "Genre", "Stage"] : ["Gender", "Type", "Status", "Rating", "Chemistry"]
    width: parent ? parent.width : 0
    spacing: Math.round(8 * s)

    component Chip: GameButton {
        property bool active: false
        minimumHeight: Math.round(36 * panel.s)
        implicitWidth: Math.min(panel.width, naturalWidth + leftPadding + rightPadding)
        leftPadding: Math.round(12 * panel.s)
        rightPadding: Math.round(12 * panel.s)
        font.pixelSize: Math.round(13 * panel.ts)
        kind: active ? "primary" : "secondary"
    }
    component Heading: Text {
        color: Theme.subtext
        font.pixelSize: Math.round(12 * panel.ts)
        font.bold: true
        font.letterSpacing: 1
        topPadding: Math.round(4 * panel.s)
    }
    component Field: TextField {
        Accessible.name: placeholderText
        font.pixelSize: Math.round(15 * panel.ts)
        color: Theme.text
        placeholderTextColor: Theme.subtext
        selectByMouse: true
        leftPadding: Math.round(12 * panel.s)
        implicitHeight: Math.round(42 * panel.s)
        background: Rectangle {
            radius: Math.round(10 * panel.s)
            color: Theme.background
            border.width: parent.activeFocus ? 2 : 1
            border.color: parent.activeFocus ? Theme.accent : Theme.cardBorder
        }
    }

    Field {
        objectName: "Name"
        width: parent.width
        placeholderText: "Name"
        text: panel.filter.name !== undefined ? panel.filter.name : ""
        onEditingFinished: panel.movies ? panel.search.setMovieName(text) : panel.search.setPersonName(text)
    }

    Repeater {
        model: panel.groups
        delegate: Column {
            id: group
            required property string modelData
            width: panel.width
            spacing: Math.round(6 * panel.s)
            Heading { text: group.modelData.toUpperCase() }
            Flow {
                width: parent.width
                spacing: Math.round(6 * panel.s)
                Repeater {
                    model: panel.toggles.filter(t => t.group === group.modelData)
                    delegate: Chip {
                        required property var modelData
                        objectName: modelData.key
                        active: panel.filter[modelData.key] === 1
                        text: (active ? "\u2713 " : "") + modelData.label
                        onClicked: panel.search.toggle(modelData.key)
                    }
                }
            }
        }
    }

    // Whole numbers for the overall rating, millions with decimals for the cost.
    Repeater {
        model: panel.movies ? [] : [{ caption: "OVERALL", min: "minOverall", max: "maxOverall" },
                                    { caption: "COST (MILLIONS)", min: "minCost", max: "maxCost" }]
        delegate: Column {
            id: range
            required property var modelData
            width: panel.width
            spacing: Math.round(6 * panel.s)
            Heading { text: range.modelData.caption }
            Row {
                width: parent.width
                spacing: Math.round(8 * panel.s)
                Repeater {
                    model: [range.modelData.min, range.modelData.max]
                    delegate: Field {
                        required property string modelData
                        objectName: modelData
                        width: (range.width - Math.round(8 * panel.s)) / 2
                        placeholderText: modelData.startsWith("min") ? "Min" : "Max"
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        text: panel.filter[modelData + "Text"] !== undefined ? panel.filter[modelData + "Text"] : ""
                        onEditingFinished: panel.search.updateRange(modelData, text)
                    }
                }
            }
        }
    }

    Heading { text: "SORT BY" }
    Flow {
        width: parent.width
        spacing: Math.round(6 * panel.s)
        Repeater {
            model: panel.sorts
            delegate: Chip {
                required property string modelData
                required property int index
                objectName: "sort_" + modelData
                active: panel.filter[panel.prefix + "_sort"] === index
                text: (active ? "\u2713 " : "") + modelData
                onClicked: panel.search.choose(panel.prefix + "_sort", index)
            }
        }
    }
    Flow {
        width: parent.width
        spacing: Math.round(6 * panel.s)
        Repeater {
            model: ["ASC", "DESC"]
            delegate: Chip {
                required property string modelData
                required property int index
                objectName: modelData
                active: panel.filter[panel.prefix + "_order"] === index
                text: (active ? "\u2713 " : "") + modelData
                onClicked: panel.search.choose(panel.prefix + "_order", index)
            }
        }
    }
}
