import QtQuick
import qml

// A number picked with a slider, its value named by a label (the weeks to simulate).
PopupFrame {
    id: picker
    controlFocus: true
    Text {
        objectName: "WeeksLabel"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: picker.popup ? picker.popup.sliderLabel : ""
        color: Theme.text
        font.pixelSize: Math.round(17 * picker.ts)
        font.bold: true
    }
    SliderTooltip {
        objectName: "Slider"
        Accessible.name: picker.popup ? picker.popup.title : ""
        width: parent.width
        focus: true
        from: picker.popup ? picker.popup.sliderFrom : 0
        to: picker.popup ? picker.popup.sliderTo : 1
        value: picker.popup ? picker.popup.sliderValue : 0
        multiplier: picker.popup ? picker.popup.sliderMultiplier : 1
        stepSize: 1
        onValueChanged: if (picker.popup) picker.popup.sliderValue = value
    }
}
