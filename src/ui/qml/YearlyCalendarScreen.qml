pragma ComponentBehavior: Bound
import QtQuick
import qml

// "Calendar": the year's bonus weeks, award shows and festivals.
ScreenBase {
    id: screen
    title: "Calendar"
    required property YearlyCalendarScreenController c

    Repeater {
        model: screen.c ? screen.c.sections : []
        delegate: Card {
            id: section
            required property var modelData
            objectName: modelData.title.replace(/ /g, "")
            width: screen.width - 2 * screen.margin
            SectionTitle { text: section.modelData.title }
            Repeater {
                model: section.modelData.rows
                delegate: Row {
                    id: calendarRow
                    required property var modelData
                    width: parent.width
                    spacing: Math.round(10 * screen.s)
                    Rectangle {
                        id: badge
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(Math.round(106 * screen.ts), weeks.implicitWidth + Math.round(16 * screen.s))
                        height: Math.max(Math.round(44 * screen.s), weeks.implicitHeight + Math.round(12 * screen.s))
                        radius: Math.round(10 * screen.s)
                        color: Theme.secondary
                        Text {
                            id: weeks
                            anchors.centerIn: parent
                            text: calendarRow.modelData.weeks
                            color: Theme.secondaryText
                            font.pixelSize: Math.round(13 * screen.ts)
                            font.bold: true
                        }
                    }
                    Column {
                        width: parent.width - badge.width - parent.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        FittedText { width: parent.width; text: calendarRow.modelData.name; color: Theme.text; baseFont.pixelSize: Math.round(15 * screen.ts); baseFont.bold: true }
                        Text { width: parent.width; wrapMode: Text.Wrap; text: calendarRow.modelData.detail; color: Theme.subtext; font.pixelSize: Math.round(13 * screen.ts) }
                    }
                }
            }
        }
    }
}
