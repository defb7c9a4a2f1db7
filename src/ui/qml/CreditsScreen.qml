pragma ComponentBehavior: Bound
import QtQuick
import qml

// Who made the game, one card per role.
ScreenBase {
    id: credits
    required property CreditsScreenController c
    title: "Credits"
    showHome: false

    Repeater {
        model: credits.c ? credits.c.credits : []
        delegate: Card {
            id: credit
            required property string modelData
            width: credits.width - 2 * credits.margin
            spacing: Math.round(4 * credits.s)
            Text {
                width: parent.width
                text: credit.modelData.split("|")[0]
                color: Theme.subtext
                font.pixelSize: Math.round(14 * credits.ts)
            }
            Text {
                width: parent.width
                text: credit.modelData.split("|")[1]
                color: Theme.text
                font.pixelSize: Math.round(18 * credits.ts)
                font.bold: true
                wrapMode: Text.Wrap
            }
        }
    }
}
