pragma ComponentBehavior: Bound
import QtQuick
import qml

// The auction popup's panel, read from the festival screen: the film, the clock, the bids, the
// player's cash, the leader's logo and the bid button.
Column {
    id: panel
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    readonly property FestivalScreenController festival: {
        const list = ScreenManager.screens
        for (let i = 0; i < list.length; ++i)
            if (list[i].name === "Festival") return list[i].controller
        return null
    }
    readonly property CardView card: festival ? festival.auction : null
    readonly property var fields: card ? card.fields : ({})
    function text(path) { return fields[path] ? fields[path].text : "" }
    width: parent ? parent.width : 0
    spacing: Math.round(12 * s)

    Row {
        width: parent.width
        spacing: Math.round(12 * panel.s)
        GenreIcon {
            objectName: "Logo"
            topColor: panel.text("Logo/Top") || "#888888"
            bottomColor: panel.text("Logo/Bottom") || "#444444"
            source: panel.fields["Logo"] ? panel.fields["Logo"].image : ""
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - parent.spacing - Math.round(56 * panel.s)
            FittedText { objectName: "Name"; width: parent.width; text: panel.text("Name"); color: Theme.text; baseFont.pixelSize: Math.round(18 * panel.ts); baseFont.bold: true }
            Text { objectName: "Time"; text: panel.text("Time"); color: Theme.accent; font.pixelSize: Math.round(28 * panel.ts); font.bold: true }
        }
    }
    Grid {
        width: parent.width
        columns: 3
        Repeater {
            model: [{ name: "CurrentBid", caption: "CURRENT BID" }, { name: "NextBid", caption: "NEXT BID" },
                    { name: "Cash", caption: "YOUR CASH" }]
            delegate: CardValue {
                required property var modelData
                objectName: modelData.name
                width: panel.width / 3
                caption: modelData.caption
                value: "$" + panel.text(modelData.name)
            }
        }
    }
    Text {
        text: "LEADING BID"
        color: Theme.subtext
        font.pixelSize: Math.round(11 * panel.ts)
        font.letterSpacing: 0.6
    }
    Row {
        width: parent.width
        spacing: Math.round(12 * panel.s)
        LogoBadge {
            id: leaderLogo
            objectName: "Leader"
            implicitWidth: Math.round(120 * panel.s)
            implicitHeight: Math.round(72 * panel.s)
            drawing: panel.card ? panel.card.logo : null
        }
        Text {
            objectName: "LeaderName"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - parent.spacing - leaderLogo.width
            text: panel.text("Leader")
            color: Theme.text
            font.pixelSize: Math.round(16 * panel.ts)
            font.bold: true
            wrapMode: Text.Wrap
        }
    }
    GameButton {
        objectName: "Bid"
        width: parent.width
        text: "BID $" + panel.text("NextBid")
        focus: true
        onClicked: panel.card.press("Bid")
    }
}
