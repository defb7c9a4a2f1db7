import QtQuick
import QtQuick.Controls.Basic

// The game's window: the stage, what it shows (the screens), the popup layer and the confetti above.
// Shown empty, it carries only the popups.
ApplicationWindow {
    id: window
    default property alias content: stage.data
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

    // The control that had the keyboard focus when a popup opened takes it back when the popups are
    // gone, if it is still on screen, so keyboard play goes on from the control that opened the popup.
    property Item focusBeforePopup: null
    onActiveFocusItemChanged: {
        if (popupManager.current !== null) return
        for (let item = activeFocusItem; item !== null; item = item.parent)
            if (item === stage) {
                focusBeforePopup = activeFocusItem
                return
            }
    }
    function restoreFocus() {
        const item = focusBeforePopup
        if (popupManager.current === null && item !== null && item.visible && item.enabled)
            item.forceActiveFocus(Qt.OtherFocusReason)
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: theme.backgroundTop }
            GradientStop { position: 1; color: theme.background }
        }
    }

    Item {
        id: stage
        anchors.fill: parent
        // What is behind a popup takes no clicks and no keyboard focus.
        enabled: popupManager.current === null
        onEnabledChanged: if (enabled) window.restoreFocus()
    }

    PopupHost {
        objectName: "Popup"
        anchors.fill: parent
    }

    ConfettiView {
        anchors.fill: parent
    }
}
