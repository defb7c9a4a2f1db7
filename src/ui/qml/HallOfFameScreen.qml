import QtQuick

// The finished careers, best first.
ScreenBase {
    id: hall
    title: "Hall of Fame"
    showHome: false
    readonly property QtObject c: controller

    Text {
        visible: hall.c !== null && hall.c.entries.length === 0
        width: parent.width
        wrapMode: Text.Wrap
        text: "No career has ended yet. Retire from a studio to enter the Hall of Fame."
        color: theme.subtext
        font.pixelSize: Math.round(15 * hall.ts)
    }
    Repeater {
        model: hall.c ? hall.c.entries : []
        delegate: Card {
            required property var modelData
            width: hall.width - 2 * hall.margin
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: "#" + modelData.rank + "  " + modelData.studio
                color: theme.text
                font.pixelSize: Math.round(17 * hall.ts)
                font.bold: true
            }
            Text {
                width: parent.width
                text: modelData.score + " points"
                color: theme.accent
                font.pixelSize: Math.round(20 * hall.ts)
                font.bold: true
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: modelData.details
                color: theme.subtext
                font.pixelSize: Math.round(13 * hall.ts)
            }
        }
    }
}
