pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import qml

// "Create Script": title, rating and runtime, plot, characters and franchise of a new movie.
ScreenBase {
    id: script
    title: "Create Script"
    required property CreateScriptSceneController c

    // The title, typed or generated.
    Card {
        objectName: "TitlePanel"
        width: parent.width
        Text { text: "Title"; color: Theme.text; font.pixelSize: Math.round(18 * script.ts); font.bold: true }
        Row {
            width: parent.width
            spacing: Math.round(8 * script.s)
            TextField {
                id: titleInput
                objectName: "NameInput"
                Accessible.name: "Title"
                width: parent.width - random.width - parent.spacing
                placeholderText: "Name your movie"
                onTextChanged: if (script.c && text !== script.c.name) script.c.name = text
                font.pixelSize: Math.round(17 * script.ts)
                color: Theme.text
            }
            GameButton {
                id: random
                objectName: "RandomButton"
                kind: "secondary"
                implicitWidth: Math.round(56 * script.s)
                height: titleInput.height
                leftPadding: 0
                rightPadding: 0
                text: "\u2684"
                Accessible.name: "Random title"
                font.pixelSize: Math.round(22 * script.ts)
                onClicked: script.c.randomTitle()
            }
        }
    }

    Card {
        objectName: "InfoPanel"
        width: parent.width
        Text { text: "Information"; color: Theme.text; font.pixelSize: Math.round(18 * script.ts); font.bold: true }
        OptionGroup {
            objectName: "Rating"
            width: parent.width
            caption: "RATING"
            labels: script.c ? script.c.ratingLabels : []
            selected: script.c ? script.c.rating : -1
            onChosen: (i) => script.c.setRating(i)
        }
        OptionGroup {
            objectName: "Runtime"
            width: parent.width
            caption: "RUNTIME"
            labels: script.c ? script.c.runtimeNames : []
            details: script.c ? script.c.runtimeLengths : []
            selected: script.c ? script.c.runtime : -1
            onChosen: (i) => script.c.setRuntime(i)
        }
    }

    Card {
        objectName: "PlotPanel"
        width: parent.width
        Text { text: "Plot"; color: Theme.text; font.pixelSize: Math.round(18 * script.ts); font.bold: true }
        OptionGroup {
            objectName: "Type"
            width: parent.width
            caption: "TYPE"
            labels: script.c ? script.c.typeLabels : []
            selected: script.c ? script.c.type : -1
            onChosen: (i) => script.c.setType(i)
        }
        OptionGroup {
            objectName: "Genre"
            width: parent.width
            caption: "GENRE"
            labels: script.c ? script.c.genreLabels : []
            selected: script.c ? script.c.genre : -1
            onChosen: (i) => script.c.setGenre(i)
        }
        OptionGroup {
            objectName: "Arc"
            width: parent.width
            caption: "STORY ARC"
            labels: script.c ? script.c.arcLabels : []
            selected: script.c ? script.c.arc : -1
            onChosen: (i) => script.c.setArc(i)
        }
    }

    // One row per character; the rows past the list are hidden.
    Card {
        objectName: "Characters"
        width: parent.width
        Text { text: "Characters"; color: Theme.text; font.pixelSize: Math.round(18 * script.ts); font.bold: true }
        Repeater {
            model: script.c ? script.c.maxCharacters : 0
            delegate: Row {
                id: row
                required property int index
                readonly property var roles: script.c ? script.c.roles : []
                readonly property int role: index < roles.length ? roles[index] : -1
                objectName: "Role" + index
                visible: index < roles.length
                width: parent.width
                spacing: Math.round(8 * script.s)
                Text {
                    width: Math.round(28 * script.s)
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.index + 1
                    color: Theme.subtext
                    font.pixelSize: Math.round(16 * script.ts)
                    font.bold: true
                }
                Repeater {
                    model: [{ name: "Lead", role: 0 }, { name: "Supporting", role: 1 }]
                    delegate: OptionButton {
                        required property var modelData
                        objectName: modelData.name + " Button"
                        active: row.role === modelData.role
                        width: (row.width - Math.round(28 * script.s) - remove.width - 3 * row.spacing) / 2
                        leftPadding: Math.round(8 * script.s)
                        rightPadding: Math.round(8 * script.s)
                        text: modelData.name
                        onClicked: script.c.setRole(row.index, modelData.role)
                    }
                }
                GameButton {
                    id: remove
                    objectName: "RemoveButton"
                    kind: "danger"
                    implicitWidth: Math.round(44 * script.s)
                    height: Math.round(44 * script.s)
                    leftPadding: 0
                    rightPadding: 0
                    text: "\u2715"
                    Accessible.name: "Remove character"
                    onClicked: script.c.removeRole(row.index)
                }
            }
        }
        GameButton {
            objectName: "AddButton"
            width: parent.width
            kind: "secondary"
            glyph: "+"
            text: "Add Character"
            onClicked: script.c.addRole()
        }
    }

    // A new franchise by name, or one of the player's.
    Card {
        objectName: "FranchisePanel"
        width: parent.width
        Text { text: "Franchise"; color: Theme.text; font.pixelSize: Math.round(18 * script.ts); font.bold: true }
        Column {
            objectName: "NewFranchise"
            width: parent.width
            spacing: Math.round(10 * script.s)
            TextField {
                id: franchiseInput
                objectName: "FranchiseInput"
                Accessible.name: "Franchise name"
                visible: script.c !== null && script.c.franchiseIsNew
                width: parent.width
                placeholderText: "Name a new franchise"
                onTextChanged: if (script.c && text !== script.c.franchiseName) script.c.franchiseName = text
                font.pixelSize: Math.round(17 * script.ts)
                color: Theme.text
            }
            FranchiseCard {
                objectName: "Chosen"
                visible: script.c !== null && !script.c.franchiseIsNew
                width: parent.width
                card: script.c ? script.c.chosenCard : null
            }
            GameButton {
                objectName: "CreateButton"
                visible: script.c !== null && !script.c.franchiseIsNew
                width: parent.width
                kind: "secondary"
                glyph: "+"
                text: "New Franchise Instead"
                onClicked: script.c.newFranchise()
            }
        }
        Text {
            text: "YOUR FRANCHISES"
            color: Theme.subtext
            font.pixelSize: Math.round(12 * script.ts)
            font.letterSpacing: 1.5
        }
        PagedCardList {
            objectName: "Franchises"
            width: parent.width
            list: script.c ? script.c.franchiseList : null
            cardFile: "FranchiseCard.qml"
        }
    }

    Item {
        objectName: "CreatePanel"
        width: parent.width
        height: create.height
        GameButton {
            id: create
            objectName: "CreateButton"
            width: parent.width
            minimumHeight: Math.round(60 * script.s)
            text: "Create Script"
            font.pixelSize: Math.round(20 * script.ts)
            onClicked: script.c.createScript()
        }
    }

    // The fields follow the controller when it refills them (a generated title, a new opening).
    Connections {
        target: script.c
        function onInputChanged() {
            if (titleInput.text !== script.c.name) titleInput.text = script.c.name
            if (franchiseInput.text !== script.c.franchiseName) franchiseInput.text = script.c.franchiseName
        }
    }
}
