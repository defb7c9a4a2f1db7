import QtQuick

// The game window with its screens side by side, one visible.
GameWindow {
    Item {
        anchors.fill: parent

        Repeater {
            model: screenManager.screens
            // A screen's view is built the first time it opens and then kept, so the start builds
            // only the main menu.
            delegate: Loader {
                required property var modelData
                readonly property bool current: screenManager.currentScreen === modelData.name
                objectName: modelData.name
                anchors.fill: parent
                visible: current
                function build() {
                    if (current && source == "") setSource(modelData.qml, { "controller": modelData.controller })
                }
                onCurrentChanged: build()
                Component.onCompleted: build()
            }
        }
    }
}
