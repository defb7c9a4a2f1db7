pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import qml

// "Start Game": name the save and the studio, design the logo with a live preview, pick the cash.
ScreenBase {
    id: start
    title: "New Studio"
    showHome: false
    required property NewGameScreenController c

    // The live logo, on a spotlight plate.
    Rectangle {
        width: parent.width
        height: Math.round(230 * start.s)
        radius: Math.round(22 * start.s)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.header }
            GradientStop { position: 1; color: Qt.darker(Theme.header, 1.6) }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: parent.height * 0.7
            radius: width / 2
            color: "#ffffff"
            opacity: 0.07
        }
        LogoView {
            objectName: "LogoPreview"
            anchors.fill: parent
            anchors.margins: Math.round(18 * start.s)
            drawing: start.c ? start.c.preview : null
        }
    }

    Text {
        objectName: "ContrastWarning"
        width: parent.width
        visible: text !== ""
        text: start.c ? start.c.contrastWarning : ""
        color: Theme.danger
        font.pixelSize: Math.round(14 * start.ts)
        font.bold: true
        wrapMode: Text.Wrap
    }

    Card {
        width: parent.width
        Text { text: "Save name"; color: Theme.subtext; font.pixelSize: Math.round(14 * start.ts) }
        TextField {
            id: saveInput
            objectName: "SaveInput"
            Accessible.name: "Save name"
            width: parent.width
            placeholderText: "Letters and numbers"
            onTextChanged: if (start.c && text !== start.c.saveName) start.c.saveName = text
            font.pixelSize: Math.round(17 * start.ts)
            color: Theme.text
        }
        Text { text: "Studio name"; color: Theme.subtext; font.pixelSize: Math.round(14 * start.ts) }
        TextField {
            id: nameInput
            objectName: "NameInput"
            Accessible.name: "Studio name"
            width: parent.width
            placeholderText: "Your studio"
            onTextChanged: if (start.c && text !== start.c.studioName) start.c.studioName = text
            font.pixelSize: Math.round(17 * start.ts)
            color: Theme.text
        }
    }

    // Free play or a scenario: a start, a goal and a time limit.
    Card {
        width: parent.width
        Text {
            text: "Game"
            color: Theme.text
            font.pixelSize: Math.round(18 * start.ts)
            font.bold: true
        }
        DropDown {
            objectName: "Scenario"
            Accessible.name: "Game"
            width: parent.width
            model: start.c ? start.c.startOptions : []
            currentIndex: start.c ? start.c.startIndex : 0
            onActivated: (i) => start.c.startIndex = i
        }
        Text { text: "World"; color: Theme.subtext; font.pixelSize: Math.round(14 * start.ts) }
        DropDown {
            objectName: "World"
            Accessible.name: "World"
            width: parent.width
            model: start.c ? start.c.worldOptions : []
            currentIndex: start.c ? start.c.worldIndex : 0
            onActivated: (i) => start.c.worldIndex = i
        }
        Text {
            objectName: "ScenarioText"
            width: parent.width
            wrapMode: Text.WordWrap
            text: start.c ? start.c.startText : ""
            color: Theme.subtext
            font.pixelSize: Math.round(13 * start.ts)
        }
    }

    Card {
        width: parent.width
        enabled: start.c === null || start.c.startIndex === 0
        opacity: enabled ? 1 : 0.5
        Text {
            text: "Starting cash"
            color: Theme.text
            font.pixelSize: Math.round(18 * start.ts)
            font.bold: true
        }
        DropDown {
            objectName: "StartingCash"
            Accessible.name: "Starting cash"
            width: parent.width
            model: start.c ? start.c.cashOptions : []
            currentIndex: start.c ? start.c.cashIndex : 2
            onActivated: (i) => start.c.cashIndex = i
        }
    }

    // The rule set the studio is founded under, with one line on what it means.
    Card {
        width: parent.width
        spacing: Math.round(8 * start.s)
        OptionGroup {
            objectName: "Rules"
            width: parent.width
            caption: "Rules"
            labels: ["Classic", "Contest"]
            selected: start.c ? start.c.rulesIndex : 0
            onChosen: (i) => start.c.rulesIndex = i
        }
        Text {
            objectName: "RulesLine"
            width: parent.width
            wrapMode: Text.WordWrap
            text: start.c ? start.c.rulesLine : ""
            color: Theme.subtext
            font.pixelSize: Math.round(13 * start.ts)
        }
    }

    // The world's seed, folded away until asked for: the same seed and choices found the same world.
    Card {
        id: seedCard
        property bool open: false
        width: parent.width
        spacing: Math.round(8 * start.s)
        GameButton {
            objectName: "SeedToggle"
            kind: "secondary"
            width: parent.width
            height: Math.round(44 * start.s)
            text: (seedCard.open ? "▾ " : "▸ ") + "World seed"
            font.pixelSize: Math.round(15 * start.ts)
            onClicked: seedCard.open = !seedCard.open
        }
        TextField {
            id: seedInput
            objectName: "SeedInput"
            visible: seedCard.open
            width: parent.width
            placeholderText: "A whole number"
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,20}/ }
            onTextChanged: if (start.c && text !== start.c.seed) start.c.seed = text
            font.pixelSize: Math.round(17 * start.ts)
            color: Theme.text
        }
        Text {
            visible: seedCard.open
            width: parent.width
            wrapMode: Text.WordWrap
            text: "Share it, or type a friend's, to found the same world. Classic world: every seed starts the same rivals and year-0 films, and the seed changes only the luck (the weeks, the new talent, the board's goals). Generated world: the seed also makes the rival studios, the people and the year-0 films."
            color: Theme.subtext
            font.pixelSize: Math.round(13 * start.ts)
        }
    }

    // The fields follow the controller when it empties them for a new opening.
    Connections {
        target: start.c
        function onInputChanged() {
            if (saveInput.text !== start.c.saveName) saveInput.text = start.c.saveName
            if (nameInput.text !== start.c.studioName) nameInput.text = start.c.studioName
            if (seedInput.text !== start.c.seed) seedInput.text = start.c.seed
        }
    }

    GameButton {
        objectName: "Start"
        width: parent.width
        minimumHeight: Math.round(60 * start.s)
        text: "Found Studio"
        font.pixelSize: Math.round(20 * start.ts)
        onClicked: start.c.newGame()
    }
    Card {
        width: parent.width
        spacing: Math.round(4 * start.s)
        Text {
            text: "Logo"
            color: Theme.text
            font.pixelSize: Math.round(18 * start.ts)
            font.bold: true
        }
        Repeater {
            model: start.c ? start.c.sliders : []
            delegate: Column {
                id: setting
                required property var modelData
                required property int index
                width: parent.width
                Row {
                    width: parent.width
                    Text {
                        width: parent.width - valueText.width
                        text: setting.modelData.label
                        color: Theme.subtext
                        font.pixelSize: Math.round(14 * start.ts)
                    }
                    Text {
                        id: valueText
                        text: start.c ? start.c.sliderText(setting.index, slider.value) : ""
                        color: Theme.text
                        font.pixelSize: Math.round(14 * start.ts)
                        font.bold: true
                    }
                }
                SliderTooltip {
                    id: slider
                    objectName: setting.modelData.name
                    Accessible.name: setting.modelData.label
                    width: parent.width
                    from: setting.modelData.from
                    to: setting.modelData.to
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: setting.modelData.value
                    onValueChanged: start.c.setSlider(setting.index, value)
                }
            }
        }
    }

}
