pragma ComponentBehavior: Bound
import QtQuick
import qml

// The settings a player changes while playing: theme, text size, high contrast and quiet weeks.
Column {
    id: settings
    readonly property real s: Game.uiScale
    width: parent ? parent.width : 0
    spacing: Math.round(10 * s)

    Repeater {
        model: [{ name: "Theme", text: Theme.dark ? "Light theme" : "Dark theme" },
                { name: "TextSize", text: "Text " + Math.round(Game.textScale * 100) + "%" },
                { name: "HighContrast", text: Theme.highContrast ? "High contrast: on" : "High contrast: off" },
                { name: "QuietWeeks", text: PlaySettings.quietWeeks ? "Quiet weeks: on" : "Quiet weeks: off" }]
        delegate: GameButton {
            required property var modelData
            objectName: modelData.name
            width: settings.width
            kind: "secondary"
            text: modelData.text
            onClicked: {
                if (modelData.name === "Theme") PlaySettings.toggleTheme()
                else if (modelData.name === "TextSize") PlaySettings.cycleTextScale()
                else if (modelData.name === "HighContrast") PlaySettings.toggleHighContrast()
                else PlaySettings.toggleQuietWeeks()
            }
        }
    }
    Text {
        width: settings.width
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: "Quiet weeks: a simulated week shows its auto-save as a short note and its recap in the Last Week list."
        color: Theme.subtext
        font.pixelSize: Math.round(13 * settings.s * Game.textScale)
    }
}
