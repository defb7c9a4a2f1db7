import QtQuick
import QtQuick.Controls.Basic
import qml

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
    color: Theme.background
    font.family: "DejaVu Sans"
    font.pixelSize: Math.round(16 * Game.uiScale * Game.textScale)
    palette.window: Theme.background
    palette.windowText: Theme.text
    palette.base: Theme.card
    palette.text: Theme.text
    palette.button: Theme.secondary
    palette.buttonText: Theme.secondaryText
    palette.highlight: Theme.accent
    palette.highlightedText: Theme.accentText
    palette.toolTipBase: Theme.header
    palette.toolTipText: Theme.headerText
    palette.placeholderText: Theme.subtext
    palette.mid: Theme.cardBorder
    palette.dark: Theme.subtext
    palette.light: Theme.card

    // The control that had the keyboard focus when a popup opened takes it back when the popups are
    // gone, if it is still on screen, so keyboard play goes on from the control that opened the popup.
    property Item focusBeforePopup: null
    onActiveFocusItemChanged: {
        if (PopupManager.current !== null) return
        for (let item = activeFocusItem; item !== null; item = item.parent)
            if (item === stage) {
                focusBeforePopup = activeFocusItem
                return
            }
    }
    function restoreFocus() {
        const item = focusBeforePopup
        if (PopupManager.current === null && item !== null && item.visible && item.enabled)
            item.forceActiveFocus(Qt.OtherFocusReason)
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.backgroundTop }
            GradientStop { position: 1; color: Theme.background }
        }
    }

    Item {
        id: stage
        anchors.fill: parent
        // What is behind a popup takes no clicks and no keyboard focus.
        enabled: PopupManager.current === null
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
