pragma ComponentBehavior: Bound
import QtQuick
import qml

// "Movie Schedule": what is in theaters, and what releases in the coming weeks.
ScreenBase {
    id: screen
    title: "Schedule"
    required property ScheduleScreenController c

    PagedCardList {
        objectName: "CurrentReleases"
        width: parent.width
        heading: "In Theaters"
        emptyText: "No movies are in theaters"
        cardFile: "ReleaseCard.qml"
        list: screen.c ? screen.c.current : null
    }

    Text {
        text: "Upcoming Releases"
        color: Theme.text
        font.pixelSize: Math.round(18 * screen.ts)
        font.bold: true
    }
    ListView {
        id: strip
        objectName: "Weeks"
        width: parent.width
        // As tall as the tallest tab's two lines; a tab as wide as its label.
        height: count > 0 ? Math.max(Math.round(64 * screen.s), Math.round((14 + 12) * 1.3 * screen.ts) + Math.round(12 * screen.s)) : 0
        orientation: ListView.Horizontal
        spacing: Math.round(8 * screen.s)
        clip: true
        model: screen.c ? screen.c.weeks : []
        delegate: Rectangle {
            id: weekTile
            required property var modelData
            objectName: "Week" + modelData.weeks
            width: Math.max(Math.round(112 * screen.s), lines.implicitWidth + Math.round(20 * screen.s))
            height: strip.height
            radius: Math.round(12 * screen.s)
            color: modelData.active ? Theme.accent : Theme.secondary
            Column {
                id: lines
                anchors.centerIn: parent
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: weekTile.modelData.label; color: weekTile.modelData.active ? Theme.accentText : Theme.secondaryText; font.pixelSize: Math.round(14 * screen.ts); font.bold: true }
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: weekTile.modelData.count; color: weekTile.modelData.active ? Theme.accentText : Theme.secondaryText; font.pixelSize: Math.round(12 * screen.ts) }
            }
            PressArea {
                anchors.fill: parent
                name: weekTile.modelData.label + ", " + weekTile.modelData.count
                ringRadius: parent.radius
                onActivated: screen.c.chooseWeek(weekTile.modelData.weeks)
            }
        }
    }
    PagedCardList {
        objectName: "UpcomingReleases"
        width: parent.width
        emptyText: "No releases are scheduled"
        list: screen.c ? screen.c.upcoming : null
    }

    Connections {
        target: screen.c
        function onWeeksReset() { strip.positionViewAtBeginning() }
    }
}
