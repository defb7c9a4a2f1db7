import QtQuick

// Text that wraps between words and never cuts one: when a single word is wider than the line, the
// whole text shrinks until that word fits (down to `minimumScale` of its size, past which it elides
// and reports `truncated`). Give it a width and set the size and style on `baseFont`, the font it is
// drawn in when everything fits.
Text {
    id: fitted
    property font baseFont
    property real minimumScale: 0.6
    // The width of the text unwrapped at the full size, whatever width it is given.
    readonly property real naturalWidth: Math.ceil(whole.contentWidth)
    // Glyphs do not narrow exactly in step with the size (hinting, the fixed letter spacing): the
    // shrunk word is fitted to a line a little narrower, so that it does not come out a pixel too wide.
    readonly property real fitWidth: width - Math.max(2, 0.04 * width)

    wrapMode: Text.WordWrap
    elide: Text.ElideRight
    font.family: baseFont.family
    font.bold: baseFont.bold
    font.italic: baseFont.italic
    font.letterSpacing: baseFont.letterSpacing
    font.pixelSize: Math.max(Math.round(baseFont.pixelSize * minimumScale),
                             Math.min(baseFont.pixelSize, Math.floor(baseFont.pixelSize * fitWidth / Math.max(1, words.contentWidth))))

    Text {
        id: whole
        visible: false
        text: fitted.text
        textFormat: fitted.textFormat
        font: fitted.baseFont
    }
    // The same text one word a line: its width is the widest word's. Only a text wider than its line
    // can hold a word wider than the line, so any other is not laid out twice more.
    Text {
        id: words
        visible: false
        width: 1
        wrapMode: Text.WordWrap
        text: whole.contentWidth > fitted.width ? fitted.text : ""
        textFormat: fitted.textFormat
        font: fitted.baseFont
    }
}
