import QtQuick

// Shows the current popup over a dimmed window, drawn by its template's view.
FocusScope {
    id: host
    readonly property QtObject current: popupManager.current
    visible: current !== null
    focus: visible

    Rectangle {
        anchors.fill: parent
        color: theme.shade
        opacity: host.visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        // Swallows taps so the screens underneath stay still.
        MouseArea { anchors.fill: parent }
    }

    Loader {
        id: loader
        anchors.fill: parent
        focus: true
    }

    function show() {
        if (current === null)
            loader.setSource("")
        else {
            loader.setSource("qrc:/qml/" + current.view, { "popup": current })
            // Keyboard play continues in the popup: its last button (the action) takes the focus.
            loader.item.forceActiveFocus()
        }
    }
    onCurrentChanged: show()
    Component.onCompleted: show()
}
