pragma ComponentBehavior: Bound
import QtQuick
import qml

// The game window with its screens side by side, one visible.
GameWindow {
    Item {
        anchors.fill: parent

        Repeater {
            model: ScreenManager.screens
            // A screen's view is built the first time it opens and then kept. The launch builds a few
            // ahead, in slices while its wait runs, so that their first opening only shows them.
            delegate: Loader {
                required property var modelData
                readonly property bool current: ScreenManager.currentScreen === modelData.name
                objectName: modelData.name
                anchors.fill: parent
                visible: current
                asynchronous: modelData.ahead
                // The view takes its controller twice: as the frame's `controller` and as its own typed `c`.
                function build() {
                    if ((current || modelData.ahead) && source == "")
                        setSource(modelData.qml, { "controller": modelData.controller, "c": modelData.controller })
                }
                onCurrentChanged: build()
                Component.onCompleted: build()
            }
        }
    }
}
