import QtQuick

// The main menu: a marquee title, the big start buttons and the settings.
ScreenBase {
    id: menu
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
        color: theme.accent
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
        color: theme.subtext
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
        opacity: menu.controller && menu.controller.hasSaves ? 1 : 0.5
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: theme.header }
            GradientStop { position: 1; color: theme.headerFade }
        }
        LogoBadge {
            id: continueLogo
            anchors.left: parent.left
            anchors.leftMargin: Math.round(14 * menu.s)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(150 * menu.s)
            height: Math.round(92 * menu.s)
            visible: menu.controller && menu.controller.hasSaves
            drawing: menu.controller ? menu.controller.continueLogo : null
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
                text: menu.controller && menu.controller.hasSaves ? menu.controller.continueStudio : "No saved games yet"
                color: theme.headerText
                baseFont.pixelSize: Math.round(14 * menu.ts)
            }
            GameButton {
                objectName: "Continue"
                width: parent.width
                text: "Continue"
                enabled: menu.controller !== null && menu.controller.hasSaves
                onClicked: menu.controller.continueGame()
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
        onClicked: menu.controller.newGame()
    }
    GameButton {
        objectName: "LoadGame"
        width: parent.width
        kind: "secondary"
        text: "Load Game"
        enabled: menu.controller !== null && menu.controller.hasSaves
        onClicked: menu.controller.loadGame()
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
                text: theme.dark ? "Light theme" : "Dark theme"
                onClicked: menu.controller.changeTheme()
            }
            GameButton {
                objectName: "TextSize"
                width: (parent.width - parent.spacing) / 2
                height: parent.rowHeight
                kind: "secondary"
                text: "Text " + Math.round(game.textScale * 100) + "%"
                onClicked: menu.controller.changeTextSize()
            }
        }
        GameButton {
            objectName: "HighContrast"
            width: parent.width
            kind: "secondary"
            text: theme.highContrast ? "High contrast: on" : "High contrast: off"
            onClicked: menu.controller.changeContrast()
        }
        GameButton {
            objectName: "QuietWeeks"
            width: parent.width
            kind: "secondary"
            text: playSettings.quietWeeks ? "Quiet weeks: on" : "Quiet weeks: off"
            onClicked: playSettings.toggleQuietWeeks()
        }
    }
    GameButton {
        objectName: "HallOfFame"
        width: parent.width
        kind: "secondary"
        text: "Hall of Fame"
        onClicked: menu.controller.openHallOfFame()
    }
    GameButton {
        objectName: "Credits"
        width: parent.width
        kind: "secondary"
        text: "Credits"
        onClicked: menu.controller.openCredits()
    }
}
