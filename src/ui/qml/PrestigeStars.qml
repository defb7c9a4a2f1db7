pragma ComponentBehavior: Bound
import QtQuick
import qml

// Five star slots: each full, half or hidden as the card's "Stars/<i>" fields say.
Row {
    id: stars
    property var owner
    readonly property real ts: Game.uiScale * Game.textScale
    spacing: 2
    Repeater {
        model: 5
        delegate: Item {
            id: star
            required property int index
            readonly property string path: "Stars/" + (index + 1)
            objectName: "Star" + (index + 1)
            width: Math.round(20 * stars.ts)
            height: width
            visible: stars.owner.shown(path)
            Text {
                id: glyph
                anchors.fill: parent
                text: "\u2605"
                color: Theme.subtext
                opacity: 0.35
                font.pixelSize: parent.height
                horizontalAlignment: Text.AlignHCenter
            }
            Item {
                width: stars.owner.text(star.path) === "Half" ? parent.width / 2 : parent.width
                height: parent.height
                clip: true
                Text {
                    width: glyph.width
                    height: glyph.height
                    text: "\u2605"
                    color: "#f2b705"
                    font.pixelSize: glyph.font.pixelSize
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
