pragma ComponentBehavior: Bound
import QtQuick
import qml

// The game window with its screens side by side, one visible.
GameWindow {
    Item {
        anchors.fill: parent

        Repeater {
            model: ScreenManager.screens
            // A screen's view is built the first time it opens and then kept, so the start builds
            // only the main menu.
            delegate: Loader {
                required property var modelData
                readonly property bool current: ScreenManager.currentScreen === modelData.name
                objectName: modelData.name
                anchors.fill: parent
                visible: current
                // The view takes its controller twice: as the frame's `controller` and as its own typed `c`.
                function build() {
                    if (current && source == "")
                        setSource(modelData.qml, { "controller": modelData.controller, "c": modelData.controller })
                }
                onCurrentChanged: build()
                Component.onCompleted: build()
            }
        }
    }
}
