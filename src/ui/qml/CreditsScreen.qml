import QtQuick

// Who made the game, one card per role.
ScreenBase {
    id: credits
    title: "Credits"
    showHome: false

    Repeater {
        model: credits.controller ? credits.controller.credits : []
        delegate: Card {
            required property string modelData
            width: credits.width - 2 * credits.margin
            spacing: Math.round(4 * credits.s)
            Text {
                width: parent.width
                text: modelData.split("|")[0]
                color: theme.subtext
                font.pixelSize: Math.round(14 * credits.ts)
            }
            Text {
                width: parent.width
                text: modelData.split("|")[1]
                color: theme.text
                font.pixelSize: Math.round(18 * credits.ts)
                font.bold: true
                wrapMode: Text.Wrap
            }
        }
    }
}
