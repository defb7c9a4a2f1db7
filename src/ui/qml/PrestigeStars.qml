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
                verticalAlignment: Text.AlignVCenter
            }
            Item {
                width: stars.owner.text(star.path) === "Half" ? parent.width / 2 : parent.width
                height: parent.height
                clip: true
                Text {
                    // The gold star is the grey one's copy cut to its fill: drawn over it and clipped
                    // on purpose, which the text checks of the screens allow.
                    readonly property bool overlay: true
                    width: glyph.width
                    height: glyph.height
                    text: "\u2605"
                    // A deeper gold on the light theme's white cards, where the bright one fades.
                    color: Theme.dark || Theme.highContrast ? "#f2b705" : "#b07d00"
                    font.pixelSize: glyph.font.pixelSize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
