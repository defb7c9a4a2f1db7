import QtQuick

// The main menu.
ScreenBase {
    id: menu
    title: "Main Menu"
    showHeader: false

    Item { width: 1; height: Math.round(48 * menu.s) }
    Image {
        cache: false  // drawn once per view; the process-wide cache would keep it to exit
        anchors.horizontalCenter: parent.horizontalCenter
        source: "image://art/art/clapper.svg"
        sourceSize.width: Math.round(112 * menu.s)
        sourceSize.height: Math.round(112 * menu.s)
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "BACKLOT"
        color: theme.accent
        font.pixelSize: Math.round(46 * menu.ts)
        font.bold: true
        font.letterSpacing: 6
    }
    Text {
        objectName: "Title"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: menu.title
        color: theme.subtext
        font.pixelSize: Math.round(18 * menu.ts)
    }
    Item { width: 1; height: Math.round(24 * menu.s) }
    Card {
        width: parent.width
        Text {
            width: parent.width
            text: "Settings"
            color: theme.text
            font.pixelSize: Math.round(18 * menu.ts)
            font.bold: true
        }
        GameButton {
            objectName: "Theme"
            width: parent.width
            kind: "secondary"
            text: theme.dark ? "Light theme" : "Dark theme"
            focus: true
            onClicked: menu.controller.changeTheme()
        }
        GameButton {
            objectName: "TextSize"
            width: parent.width
            kind: "secondary"
            text: "Text size " + Math.round(game.textScale * 100) + "%"
            onClicked: menu.controller.changeTextSize()
        }
    }
    GameButton {
        objectName: "Credits"
        width: parent.width
        text: "Credits"
        onClicked: menu.controller.openCredits()
    }
}
