pragma ComponentBehavior: Bound
import QtQuick
import qml

// The finished careers, best first.
ScreenBase {
    id: hall
    title: "Hall of Fame"
    showHome: false
    required property HallOfFameScreenController c

    Text {
        visible: hall.c !== null && hall.c.entries.length === 0
        width: parent.width
        wrapMode: Text.Wrap
        text: "No career has ended yet. Retire from a studio to enter the Hall of Fame."
        color: Theme.subtext
        font.pixelSize: Math.round(15 * hall.ts)
    }
    Repeater {
        model: hall.c ? hall.c.entries : []
        delegate: Card {
            id: entry
            required property var modelData
            width: hall.width - 2 * hall.margin
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: "#" + entry.modelData.rank + "  " + entry.modelData.studio
                color: Theme.text
                font.pixelSize: Math.round(17 * hall.ts)
                font.bold: true
            }
            Text {
                width: parent.width
                text: entry.modelData.score + " points"
                color: Theme.accent
                font.pixelSize: Math.round(20 * hall.ts)
                font.bold: true
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: entry.modelData.details
                color: Theme.subtext
                font.pixelSize: Math.round(13 * hall.ts)
            }
        }
    }
}
