pragma ComponentBehavior: Bound
import QtQuick
import qml

// The hub of a running game: the studio, the calendar, the tasks and every way onward.
ScreenBase {
    id: hub
    title: "Backlot"
    showHome: false
    required property MainGameScreenController c
    // The first-film guide as the controller tells it (a map, read through a plain property).
    readonly property var guide: c ? c.guide : ({})

    // The studio panel; its logo opens the studio screen.
    StudioCard {
        objectName: "InfoPanel"
        width: parent.width
        panel: true
        card: hub.c ? hub.c.panel : null
        progress: hub.c ? hub.c.prestigeProgress : ({})
    }

    // Saving, the menu and the theme, always at hand.
    ButtonRow {
        id: settingsRow
        objectName: "SettingsPanel"
        width: parent.width
        spacing: Math.round(8 * hub.s)
        Repeater {
            model: [{ name: "SaveGame", text: "Save" }, { name: "QuickSave", text: "Quick Save" },
                    { name: "MainMenu", text: "Menu" }, { name: "ChangeTheme", text: "\u25D1" }]
            delegate: GameButton {
                required property var modelData
                objectName: modelData.name
                width: modelData.name === "ChangeTheme" ? Math.round(52 * hub.s)
                       : (parent.width - 3 * parent.spacing - Math.round(52 * hub.s)) / 3
                minimumHeight: Math.round(44 * hub.s)
                height: settingsRow.rowHeight
                leftPadding: Math.round(6 * hub.s)
                rightPadding: Math.round(6 * hub.s)
                kind: "secondary"
                text: modelData.text
                Accessible.name: modelData.name === "ChangeTheme" ? "Change theme" : text
                font.pixelSize: Math.round(14 * hub.ts)
                onClicked: hub.c.press(modelData.name)
            }
        }
    }

    // The calendar.
    Row {
        width: parent.width
        spacing: Math.round(10 * hub.s)
        Repeater {
            model: [{ name: "Week", value: hub.c ? hub.c.week : 0 }, { name: "Year", value: hub.c ? hub.c.year : 0 }]
            delegate: Rectangle {
                id: dateTile
                required property var modelData
                width: (parent.width - Math.round(10 * hub.s)) / 2
                height: Math.round(74 * hub.s)
                radius: Math.round(16 * hub.s)
                color: Theme.card
                border.color: Theme.cardBorder
                Column {
                    anchors.centerIn: parent
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: dateTile.modelData.name.toUpperCase()
                        color: Theme.subtext
                        font.pixelSize: Math.round(12 * hub.ts)
                        font.letterSpacing: 2
                    }
                    Text {
                        objectName: dateTile.modelData.name
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: dateTile.modelData.value
                        color: Theme.accent
                        font.pixelSize: Math.round(30 * hub.ts)
                        font.bold: true
                    }
                }
            }
        }
    }

    // The board's goals in one line (it opens the Career screen) and a milestone just earned.
    Rectangle {
        objectName: "CareerLine"
        visible: hub.c !== null && hub.c.careerLine !== ""
        width: parent.width
        height: visible ? careerColumn.implicitHeight + Math.round(16 * hub.s) : 0
        radius: Math.round(12 * hub.s)
        color: Theme.card
        border.color: Theme.cardBorder
        Column {
            id: careerColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Math.round(12 * hub.s)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Math.round(4 * hub.s)
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: hub.c ? hub.c.careerLine : ""
                color: Theme.text
                font.pixelSize: Math.round(14 * hub.ts)
            }
            Text {
                objectName: "MilestoneNote"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: hub.c ? (hub.c.milestoneNote !== "" ? "\u2605 " + hub.c.milestoneNote : "") : ""
                color: Theme.accent
                font.pixelSize: Math.round(14 * hub.ts)
                font.bold: true
            }
        }
        PressArea {
            anchors.fill: parent
            name: "Career"
            ringRadius: parent.radius
            onActivated: hub.c.press("Career")
        }
    }

    // A new studio's first film, step by step; the next step's control is lit in the list below.
    Card {
        objectName: "GuidePanel"
        width: parent.width
        visible: hub.guide.shown === true
        spacing: Math.round(8 * hub.s)
        Row {
            width: parent.width
            spacing: Math.round(8 * hub.s)
            Text {
                width: parent.width - skip.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: "Your First Film"
                wrapMode: Text.Wrap
                color: Theme.text
                font.pixelSize: Math.round(18 * hub.ts)
                font.bold: true
            }
            GameButton {
                id: skip
                objectName: "GuideSkip"
                kind: "secondary"
                minimumHeight: Math.round(40 * hub.s)
                text: "Skip guide"
                font.pixelSize: Math.round(13 * hub.ts)
                onClicked: hub.c.press("GuideSkip")
            }
        }
        Repeater {
            model: hub.guide.shown ? hub.guide.steps : []
            delegate: Row {
                id: step
                required property var modelData
                required property int index
                objectName: "Step" + step.index
                width: parent.width
                spacing: Math.round(8 * hub.s)
                Text {
                    width: Math.round(22 * hub.ts)
                    text: step.modelData.state === "done" ? "\u2713" : step.modelData.state === "next" ? "\u25B8" : "\u25CB"
                    color: step.modelData.state === "todo" ? Theme.subtext : Theme.accent
                    font.pixelSize: Math.round(15 * hub.ts)
                    font.bold: true
                }
                Text {
                    width: parent.width - Math.round(22 * hub.ts) - parent.spacing
                    text: step.modelData.label
                    wrapMode: Text.Wrap
                    color: step.modelData.state === "todo" ? Theme.subtext : Theme.text
                    font.pixelSize: Math.round(15 * hub.ts)
                    font.bold: step.modelData.state === "next"
                    font.strikeout: step.modelData.state === "done"
                }
            }
        }
        Text {
            objectName: "GuideHint"
            width: parent.width
            text: hub.guide.shown ? hub.guide.hint : ""
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Math.round(14 * hub.ts)
        }
        GameButton {
            objectName: "GuideGo"
            width: parent.width
            glyph: "\u2192"
            text: "Take this step"
            onClicked: hub.c.press("GuideGo")
        }
    }

    // What to do this week, and the simulate buttons.
    Card {
        objectName: "TasksPanel"
        width: parent.width
        Text {
            text: "This Week"
            color: Theme.text
            font.pixelSize: Math.round(18 * hub.ts)
            font.bold: true
        }
        Repeater {
            model: hub.c ? hub.c.tasks : []
            delegate: GameButton {
                required property var modelData
                required property int index
                objectName: modelData.name
                width: parent.width
                // The guide's next step lights its task.
                kind: hub.guide.shown && hub.guide.target === modelData.name ? "primary" : "secondary"
                glyph: "\u25B8"
                text: modelData.label
                onClicked: hub.c.pressTask(index)
            }
        }
        // "Quiet weeks": the auto-save's note in place of its popup.
        Text {
            objectName: "Note"
            width: parent.width
            visible: hub.c !== null && hub.c.note !== ""
            text: hub.c ? "\u2713 " + hub.c.note : ""
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Math.round(14 * hub.ts)
            font.bold: true
        }
        ButtonRow {
            width: parent.width
            spacing: Math.round(10 * hub.s)
            GameButton {
                objectName: "Single"
                width: (parent.width - parent.spacing) * 0.58
                minimumHeight: Math.round(58 * hub.s)
                height: parent.rowHeight
                text: "Simulate Week"
                focus: true
                onClicked: hub.c.press("Single")
            }
            GameButton {
                objectName: "Multiple"
                width: (parent.width - parent.spacing) * 0.42
                minimumHeight: Math.round(58 * hub.s)
                height: parent.rowHeight
                glyph: "\u25B6\u25B6"
                text: "Weeks"
                onClicked: hub.c.press("Multiple")
            }
        }
        GameButton {
            objectName: "UntilNeeded"
            width: parent.width
            kind: "secondary"
            glyph: "\u2192"
            text: "Simulate until needed"
            onClicked: hub.c.press("UntilNeeded")
        }
    }

    HeadlinesPanel {
        objectName: "HeadlinesPanel"
        width: parent.width
        controller: hub.c
    }

    WeekReportPanel {
        objectName: "WeekReport"
        width: parent.width
        report: hub.c ? hub.c.weekReport : ({})
    }

    PanelGrid {
        objectName: "MyPanel"
        width: parent.width
        heading: "My Studio"
        controller: hub.c
        buttons: [{ name: "BuyScript", text: "Buy Scripts", icon: "\u270E" },
                  { name: "CreateScript", text: "Write Script", icon: "\u270D" },
                  { name: "CurrentMovies", text: "My Movies", icon: "\u25C9" },
                  { name: "Stats", text: "Stats", icon: "\u2197" },
                  { name: "Career", text: "Career", icon: "\u2691" }]
    }
    PanelGrid {
        objectName: "GeneralPanel"
        width: parent.width
        heading: "General"
        controller: hub.c
        buttons: [{ name: "Information", text: "Overview", icon: "\u2139" },
                  { name: "Search", text: "Search", icon: "\u2315" },
                  { name: "Settings", text: "Settings", icon: "\u2699" }]
    }
    PanelGrid {
        objectName: "StatsPanel"
        width: parent.width
        heading: "Analytics"
        controller: hub.c
        buttons: [{ name: "Schedule", text: "Schedule", icon: "\u25A6" },
                  { name: "YearlyCalendar", text: "Calendar", icon: "\u25A4" },
                  { name: "GenreTrends", text: "Trends", icon: "\u2191" },
                  { name: "Awards", text: "Awards", icon: "\u265B" },
                  { name: "Studios", text: "Studios", icon: "\u2302" },
                  { name: "News", text: "News", icon: "\u2630" }]
    }
}
