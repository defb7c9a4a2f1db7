import QtQuick
import qml

// The main menu: a marquee title, the big start buttons and the settings.
ScreenBase {
    id: menu
    required property MainMenuScreenController c
    title: "Main Menu"
    showHeader: false

    Item { width: 1; height: Math.round(28 * menu.s) }
    Image {
        cache: false  // drawn once per view; the process-wide cache would keep it to exit
        anchors.horizontalCenter: parent.horizontalCenter
        source: "image://art/art/clapper.svg"
        sourceSize.width: Math.round(104 * menu.s)
        sourceSize.height: Math.round(104 * menu.s)
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "BACKLOT"
        color: Theme.accent
        font.pixelSize: Math.round(46 * menu.ts)
        font.bold: true
        font.letterSpacing: 6
    }
    Text {
        objectName: "Title"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Run a studio. Make hits. Win gold."
        wrapMode: Text.Wrap
        color: Theme.subtext
        font.pixelSize: Math.round(16 * menu.ts)
        font.italic: true
    }
    Item { width: 1; height: Math.round(8 * menu.s) }

    // Continue: the newest save, with its studio's logo.
    Rectangle {
        id: continueCard
        width: parent.width
        height: Math.round(124 * menu.s)
        radius: Math.round(20 * menu.s)
        opacity: menu.c && menu.c.hasSaves ? 1 : 0.5
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.header }
            GradientStop { position: 1; color: Theme.headerFade }
        }
        LogoBadge {
            id: continueLogo
            anchors.left: parent.left
            anchors.leftMargin: Math.round(14 * menu.s)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(150 * menu.s)
            height: Math.round(92 * menu.s)
            visible: menu.c && menu.c.hasSaves
            drawing: menu.c ? menu.c.continueLogo : null
        }
        Column {
            anchors.left: continueLogo.visible ? continueLogo.right : parent.left
            anchors.leftMargin: Math.round(16 * menu.s)
            anchors.right: parent.right
            anchors.rightMargin: Math.round(12 * menu.s)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Math.round(8 * menu.s)
            FittedText {
                width: parent.width
                text: menu.c && menu.c.hasSaves ? menu.c.continueStudio : "No saved games yet"
                color: Theme.headerText
                baseFont.pixelSize: Math.round(14 * menu.ts)
            }
            GameButton {
                objectName: "Continue"
                width: parent.width
                text: "Continue"
                enabled: menu.c !== null && menu.c.hasSaves
                onClicked: menu.c.continueGame()
            }
        }
    }
    GameButton {
        objectName: "NewGame"
        width: parent.width
        minimumHeight: Math.round(60 * menu.s)
        text: "New Game"
        focus: true
        font.pixelSize: Math.round(20 * menu.ts)
        onClicked: menu.c.newGame()
    }
    GameButton {
        objectName: "LoadGame"
        width: parent.width
        kind: "secondary"
        text: "Load Game"
        enabled: menu.c !== null && menu.c.hasSaves
        onClicked: menu.c.loadGame()
    }
    Card {
        width: parent.width
        SectionTitle { text: "Settings" }
        ButtonRow {
            width: parent.width
            spacing: Math.round(10 * menu.s)
            GameButton {
                objectName: "Theme"
                width: (parent.width - parent.spacing) / 2
                height: parent.rowHeight
                kind: "secondary"
                text: Theme.dark ? "Light theme" : "Dark theme"
                onClicked: menu.c.changeTheme()
            }
            GameButton {
                objectName: "TextSize"
                width: (parent.width - parent.spacing) / 2
                height: parent.rowHeight
                kind: "secondary"
                text: "Text " + Math.round(Game.textScale * 100) + "%"
                onClicked: menu.c.changeTextSize()
            }
        }
        GameButton {
            objectName: "HighContrast"
            width: parent.width
            kind: "secondary"
            text: Theme.highContrast ? "High contrast: on" : "High contrast: off"
            onClicked: menu.c.changeContrast()
        }
        GameButton {
            objectName: "QuietWeeks"
            width: parent.width
            kind: "secondary"
            text: PlaySettings.quietWeeks ? "Quiet weeks: on" : "Quiet weeks: off"
            onClicked: PlaySettings.toggleQuietWeeks()
        }
    }
    GameButton {
        objectName: "HallOfFame"
        width: parent.width
        kind: "secondary"
        text: "Hall of Fame"
        onClicked: menu.c.openHallOfFame()
    }
    GameButton {
        objectName: "Credits"
        width: parent.width
        kind: "secondary"
        text: "Credits"
        onClicked: menu.c.openCredits()
    }
}
