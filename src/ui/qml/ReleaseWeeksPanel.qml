import QtQuick

// The weeks a movie waiting for its release could open in: for each number of weeks to enter in the
// release window, the opening week's seasonal or holiday bonus and the films already due then.
Card {
    id: panel
    property var weeks: []
    readonly property real ts: game.uiScale * game.textScale
    visible: weeks.length > 0
    spacing: Math.round(10 * s)

    SectionTitle { text: "Release Weeks" }
    Repeater {
        model: panel.weeks
        delegate: Column {
            required property var modelData
            required property int index
            objectName: "Week" + modelData.wait
            width: panel.width - 2 * panel.inset
            spacing: Math.round(2 * panel.s)
            Rectangle {
                visible: index > 0
                width: parent.width
                height: 1
                color: theme.cardBorder
            }
            Item {
                width: parent.width
                height: Math.max(when.implicitHeight, bonus.implicitHeight)
                Text {
                    id: when
                    anchors.left: parent.left
                    text: modelData.when
                    color: theme.text
                    font.pixelSize: Math.round(14 * panel.ts)
                    font.bold: true
                }
                // A long holiday's name wraps rather than cutting the weeks short.
                Text {
                    id: bonus
                    objectName: "Bonus"
                    anchors.right: parent.right
                    width: Math.min(implicitWidth, parent.width - when.implicitWidth - Math.round(8 * panel.s))
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignRight
                    text: modelData.bonus
                    color: modelData.boosted ? theme.gain : theme.subtext
                    font.pixelSize: Math.round(14 * panel.ts)
                    font.bold: modelData.boosted
                }
            }
            Text {
                objectName: "Due"
                width: parent.width
                wrapMode: Text.Wrap
                text: modelData.date + " \u00b7 " + modelData.due
                color: theme.subtext
                font.pixelSize: Math.round(13 * panel.ts)
            }
        }
    }
}
