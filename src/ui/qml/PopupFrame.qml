pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import qml

// The card of every popup template: title, optional image, message, the template's own controls,
// then one button per label (the first is the cancel or OK button).
FocusScope {
    id: frame
    property PopupData popup
    // True when the template's own control (a field, a slider) takes the focus instead of the buttons.
    property bool controlFocus: false
    default property alias body: extra.data
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    readonly property var labels: frame.popup ? frame.popup.labels : []
    anchors.fill: parent
    focus: true

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - Math.round(40 * frame.s), Math.round(400 * frame.s))
        height: Math.min(parent.height - Math.round(60 * frame.s), page.implicitHeight + 2 * inset)
        readonly property real inset: Math.round(22 * frame.s)
        radius: Math.round(22 * frame.s)
        color: Theme.card
        border.color: Theme.cardBorder
        border.width: 1
        // Pops in by scale only: an item at opacity 0 takes no taps, so the card is never transparent.
        scale: 0.92
        Component.onCompleted: scale = 1
        Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }
        // While it scales, the card is drawn once at its own size and the picture is scaled: scaling
        // its rounded, bordered buttons piece by piece leaves hairline seams at fractional edges.
        layer.enabled: scale !== 1
        layer.smooth: true

        // Long texts (help) scroll inside the card.
        Flickable {
            id: body
            objectName: "PopupScroll"
            anchors.fill: parent
            anchors.margins: card.inset
            contentHeight: page.implicitHeight
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator { }
            FocusScroller {
                flickable: body
                content: page
            }

            Column {
                id: page
                width: body.width
                spacing: Math.round(14 * frame.s)

                // A template without a title (the auction's) starts with its own content.
                Text {
                    id: title
                    objectName: "Title"
                    width: parent.width
                    visible: text !== ""
                    horizontalAlignment: Text.AlignHCenter
                    text: frame.popup ? frame.popup.title : ""
                    color: Theme.text
                    font.pixelSize: Math.round(22 * frame.ts)
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                Rectangle {
                    visible: title.visible
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.round(56 * frame.s)
                    height: Math.max(3, Math.round(4 * frame.s))
                    radius: height / 2
                    color: Theme.accent
                }
                Image {
                    cache: false  // drawn once per view; the process-wide cache would keep it to exit
                    objectName: "Image"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: source != ""
                    source: frame.popup ? frame.popup.image : ""
                    sourceSize.width: Math.round(96 * frame.s)
                    sourceSize.height: Math.round(96 * frame.s)
                }
                Text {
                    objectName: "Message"
                    width: parent.width
                    visible: text !== ""
                    horizontalAlignment: Text.AlignHCenter
                    // Styled text folds line breaks into blanks; messages break their paragraphs with them.
                    text: frame.popup ? frame.popup.message.replace(/\n/g, "<br>") : ""
                    textFormat: Text.StyledText
                    color: Theme.text
                    font.pixelSize: Math.round(16 * frame.ts)
                    lineHeight: 1.15
                    wrapMode: Text.Wrap
                }
                Column {
                    id: extra
                    width: parent.width
                    spacing: Math.round(10 * frame.s)
                    visible: children.length > 0
                }
                // Side by side; three or more choices stack, each as wide as the card.
                Grid {
                    id: buttons
                    readonly property bool stacked: frame.labels.length > 2
                    readonly property real rowHeight: {
                        let tallest = 0
                        for (let i = 0; i < children.length; ++i)
                            if (children[i].visible) tallest = Math.max(tallest, children[i].implicitHeight)
                        return tallest
                    }
                    visible: frame.labels.length > 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: stacked ? 1 : Math.max(1, frame.labels.length)
                    spacing: Math.round(12 * frame.s)
                    Repeater {
                        model: frame.labels
                        delegate: GameButton {
                            required property string modelData
                            required property int index
                            objectName: modelData
                            text: modelData
                            width: buttons.stacked ? page.width
                                   : Math.min(Math.round(170 * frame.s),
                                              (page.width - buttons.spacing * (frame.labels.length - 1)) / frame.labels.length)
                            height: buttons.stacked ? implicitHeight : buttons.rowHeight
                            kind: frame.labels.length > 1 && index === 0 ? "secondary" : "primary"
                            focus: !frame.controlFocus && frame.popup !== null && index === frame.popup.focusButton
                            onClicked: frame.popup.press(index)
                        }
                    }
                }
            }
        }
    }
}
