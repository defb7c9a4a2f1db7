import QtQuick

// The launch view behind the loading popup.
ScreenBase {
    title: "Backlot"
    showHeader: false

    Item { width: 1; height: Math.round(120 * game.uiScale) }
    // One word: narrowed to the window rather than run off it.
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "BACKLOT"
        color: theme.accent
        font.pixelSize: Math.round(52 * game.uiScale * game.textScale)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(24 * game.uiScale)
        font.bold: true
        font.letterSpacing: 6
    }
}
