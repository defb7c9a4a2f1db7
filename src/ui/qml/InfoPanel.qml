pragma ComponentBehavior: Bound
import QtQuick
import qml

// The general-information popup's panel: the player studio's logo and figures, then the strip of
// upcoming dates, nearest first.
Column {
    id: info
    readonly property CardView card: PopupManager.current ? PopupManager.current.content : null
    readonly property var fields: card ? card.fields : ({})
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    width: parent ? parent.width : 0
    spacing: Math.round(12 * s)

    function text(path) { return fields[path] ? fields[path].text : "" }
    // "MemorialDay" -> "Memorial Day".
    function label(key) { return key.replace(/([a-z'])([A-Z])/g, "$1 $2") }

    LogoBadge {
        objectName: "Logo"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: info.text("Name") !== ""
        drawing: info.card ? info.card.logo : null
    }
    Grid {
        columns: 2
        width: parent.width
        rowSpacing: Math.round(6 * info.s)
        visible: info.text("Name") !== ""
        Repeater {
            model: [{ name: "Releases", caption: "Movies Released" }, { name: "BoxOffice", caption: "Total Box Office", money: true },
                    { name: "Cash", caption: "Cash", money: true }, { name: "Awards", caption: "Awards" }]
            delegate: CardValue {
                required property var modelData
                objectName: modelData.name
                width: info.width / 2
                caption: modelData.caption.toUpperCase()
                value: (modelData.money ? "$" : "") + info.text(modelData.name)
            }
        }
    }
    Text {
        text: "UPCOMING DATES"
        color: Theme.subtext
        font.pixelSize: Math.round(11 * info.ts)
        font.letterSpacing: 0.6
    }
    Flickable {
        id: strip
        objectName: "Dates"
        width: parent.width
        height: Math.round(64 * info.s)
        contentWidth: dates.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        onContentWidthChanged: contentX = 0
        Row {
            id: dates
            spacing: Math.round(8 * info.s)
            Repeater {
                model: 12
                delegate: Rectangle {
                    id: dateTile
                    required property int index
                    readonly property string key: info.text("Dates/" + index)
                    objectName: key
                    visible: key !== ""
                    width: Math.max(Math.round(104 * info.s), column.implicitWidth + Math.round(16 * info.s))
                    height: strip.height
                    radius: Math.round(10 * info.s)
                    color: Theme.secondary
                    Column {
                        id: column
                        anchors.centerIn: parent
                        spacing: 2
                        Text { anchors.horizontalCenter: parent.horizontalCenter; text: info.label(dateTile.key); color: Theme.secondaryText; font.pixelSize: Math.round(13 * info.ts); font.bold: true }
                        Text { objectName: "Weeks"; anchors.horizontalCenter: parent.horizontalCenter; text: info.text("Dates/" + dateTile.index + "/Weeks"); color: Theme.accent; font.pixelSize: Math.round(12 * info.ts) }
                    }
                }
            }
        }
    }
}
