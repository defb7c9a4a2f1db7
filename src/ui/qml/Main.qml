import QtQuick
import QtQuick.Controls.Basic

// The game window: the screens side by side (one visible), the popup layer and the confetti above.
ApplicationWindow {
    id: window
    width: 430
    height: 900
    minimumWidth: 320
    minimumHeight: 560
    visible: true
    title: "Backlot"
    color: theme.background
    font.family: "DejaVu Sans"
    font.pixelSize: Math.round(16 * game.uiScale * game.textScale)
    palette.window: theme.background
    palette.windowText: theme.text
    palette.base: theme.card
    palette.text: theme.text
    palette.button: theme.secondary
    palette.buttonText: theme.secondaryText
    palette.highlight: theme.accent
    palette.highlightedText: theme.accentText
    palette.toolTipBase: theme.header
    palette.toolTipText: theme.headerText
    palette.placeholderText: theme.subtext
    palette.mid: theme.cardBorder
    palette.dark: theme.subtext
    palette.light: theme.card

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: theme.backgroundTop }
            GradientStop { position: 1; color: theme.background }
        }
    }

    Item {
        id: screens
        anchors.fill: parent
        // Screens behind a popup take no clicks and no keyboard focus.
        enabled: popupManager.current === null

        Repeater {
            model: screenManager.screens
            // A screen's view is built the first time it opens and then kept, so the start builds
            // only the main menu.
            delegate: Loader {
                required property var modelData
                readonly property bool current: screenManager.currentScreen === modelData.name
                objectName: modelData.name
                anchors.fill: parent
                visible: current
                function build() {
                    if (current && source == "") setSource(modelData.qml, { "controller": modelData.controller })
                }
                onCurrentChanged: build()
                Component.onCompleted: build()
            }
        }
    }

    PopupHost {
        objectName: "Popup"
        anchors.fill: parent
    }

    ConfettiView {
        anchors.fill: parent
    }
}
