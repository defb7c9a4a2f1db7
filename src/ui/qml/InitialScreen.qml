import QtQuick
import qml

// The launch view behind the loading popup.
ScreenBase {
    required property InitialScreenController c
    title: "Backlot"
    showHeader: false

    Item { width: 1; height: Math.round(120 * Game.uiScale) }
    // One word: narrowed to the window rather than run off it.
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "BACKLOT"
        color: Theme.accent
        font.pixelSize: Math.round(52 * Game.uiScale * Game.textScale)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(24 * Game.uiScale)
        font.bold: true
        font.letterSpacing: 6
    }
}
