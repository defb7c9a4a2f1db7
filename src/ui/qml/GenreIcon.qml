import QtQuick
import qml

// A genre's icon on its gradient.
Rectangle {
    id: icon
    property string topColor: "#888888"
    property string bottomColor: "#444444"
    property string source
    readonly property real s: Game.uiScale
    implicitWidth: Math.round(56 * s)
    implicitHeight: implicitWidth
    radius: Math.round(12 * s)
    gradient: Gradient {
        GradientStop { position: 0; color: icon.topColor }
        GradientStop { position: 1; color: icon.bottomColor }
    }
    Image {
        objectName: "Icon"
        anchors.centerIn: parent
        width: Math.round(parent.width * 0.66)
        height: width
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        source: icon.source
    }
}
