pragma ComponentBehavior: Bound
import QtQuick
import qml

// The main screen's front page: the best three headlines of the last simulate command, each opening
// what it is about, and the way to the whole news.
Card {
    id: panel
    property MainGameScreenController controller
    readonly property real ts: Game.uiScale * Game.textScale
    spacing: Math.round(10 * s)

    Text {
        text: "Headlines"
        color: Theme.text
        font.pixelSize: Math.round(18 * panel.ts)
        font.bold: true
    }
    Text {
        objectName: "NoHeadlines"
        visible: panel.controller !== null && panel.controller.headlineCount === 0
        width: parent.width
        wrapMode: Text.Wrap
        text: "Nothing in the trade papers yet."
        color: Theme.subtext
        font.pixelSize: Math.round(14 * panel.ts)
    }
    Repeater {
        model: panel.controller ? panel.controller.headlines : []
        delegate: TappableCard {
            id: headline
            required property var modelData
            required property int index
            objectName: "Headline" + index
            card: modelData
            visible: index < panel.controller.headlineCount
            width: parent.width
            height: visible ? news.implicitHeight : 0
            NewsCard {
                id: news
                width: parent.width
                card: headline.modelData
            }
        }
    }
    Text {
        objectName: "Span"
        visible: text !== ""
        width: parent.width
        text: panel.controller ? panel.controller.headlineSpan : ""
        color: Theme.subtext
        font.pixelSize: Math.round(12 * panel.ts)
    }
    GameButton {
        objectName: "AllNews"
        width: parent.width
        kind: "secondary"
        text: "\u2630  All News"
        onClicked: panel.controller.press("News")
    }
}
