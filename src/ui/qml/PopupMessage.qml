import QtQuick

// Messages, confirmations and the templates whose screens add a panel of their own.
PopupFrame {
    id: message
    Loader {
        objectName: "Panel"
        width: parent.width
        active: message.popup !== null && message.popup.panel !== ""
        source: active ? "qrc:/qml/" + message.popup.panel : ""
    }
}
