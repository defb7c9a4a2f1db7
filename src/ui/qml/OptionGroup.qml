pragma ComponentBehavior: Bound
import QtQuick
import qml

// A captioned group of choice buttons, one per label, each named label + " Button"; the selected one
// is filled and shows its "Active" mark.
Column {
    id: group
    property string caption
    property var labels: []
    // Optional second lines under the labels (the runtime lengths).
    property var details: []
    property int selected: -1
    signal chosen(int index)
    readonly property real s: Game.uiScale
    readonly property real ts: Game.uiScale * Game.textScale
    spacing: Math.round(8 * s)

    Text {
        text: group.caption
        color: Theme.subtext
        font.pixelSize: Math.round(12 * group.ts)
        font.letterSpacing: 1.5
    }
    Flow {
        width: parent.width
        spacing: Math.round(8 * group.s)
        Repeater {
            model: group.labels
            delegate: OptionButton {
                required property string modelData
                required property int index
                objectName: modelData + " Button"
                active: index === group.selected
                minimumHeight: Math.round((group.details.length > 0 ? 56 : 44) * group.s)
                implicitWidth: Math.min(group.width, Math.max(Math.round(64 * group.s), naturalWidth + leftPadding + rightPadding))
                text: group.details.length > index ? modelData + "\n" + group.details[index] : modelData
                onClicked: group.chosen(index)
            }
        }
    }
}
