pragma ComponentBehavior: Bound
import QtQuick
import qml

// Shows the current popup over a dimmed window, drawn by its template's view.
FocusScope {
    id: host
    readonly property PopupData current: PopupManager.current
    visible: current !== null
    focus: visible

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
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
            loader.children[0].forceActiveFocus()  // the loaded view, typed as an item
        }
    }
    onCurrentChanged: show()
    Component.onCompleted: show()
}
