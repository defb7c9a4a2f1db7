import QtQuick
import QtQuick.Controls.Basic
import qml

// A prompt with one text field (a save name, a number of weeks, an amount).
PopupFrame {
    id: prompt
    controlFocus: true
    TextField {
        objectName: "Input"
        Accessible.name: prompt.popup ? prompt.popup.title : ""
        width: parent.width
        text: prompt.popup ? prompt.popup.inputText : ""
        onTextChanged: if (prompt.popup) prompt.popup.inputText = text
        focus: true
        // Enter in the field presses the action button.
        onAccepted: if (prompt.labels.length > 0) prompt.popup.press(prompt.labels.length - 1)
        font.pixelSize: Math.round(17 * prompt.ts)
        color: Theme.text
        placeholderTextColor: Theme.subtext
        selectByMouse: true
        leftPadding: Math.round(14 * prompt.s)
        implicitHeight: Math.round(48 * prompt.s)
        background: Rectangle {
            radius: Math.round(12 * prompt.s)
            color: Theme.background
            border.width: parent.activeFocus ? 2 : 1
            border.color: parent.activeFocus ? Theme.accent : Theme.cardBorder
        }
    }
}
