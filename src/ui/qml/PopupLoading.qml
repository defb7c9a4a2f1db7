import QtQuick
import qml

// A waiting notice without buttons; the status line follows the running job.
PopupFrame {
    id: loading
    Item {
        width: parent.width
        height: Math.round(44 * loading.s)
        Rectangle {
            id: spinner
            anchors.centerIn: parent
            width: Math.round(36 * loading.s)
            height: width
            radius: width / 2
            color: "transparent"
            border.width: Math.round(5 * loading.s)
            border.color: Theme.cardBorder
            Rectangle {
                width: spinner.border.width * 1.6
                height: width
                radius: width / 2
                color: Theme.accent
                x: spinner.width / 2 - width / 2
                y: -width / 5
            }
            RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
        }
    }
    Text {
        objectName: "Status"
        width: parent.width
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        text: loading.popup ? loading.popup.status : ""
        color: Theme.subtext
        font.pixelSize: Math.round(14 * loading.ts)
        wrapMode: Text.Wrap
    }
}
