pragma ComponentBehavior: Bound
import QtQuick
import qml

// "Current Movies": the player's movies in development by stage, or those a person could join.
ScreenBase {
    id: screen
    title: "Movies"
    required property CurrentMoviesScreenController c

    Text {
        objectName: "Person"
        width: parent.width
        visible: screen.c !== null && screen.c.personName !== ""
        text: screen.c ? "Movies " + screen.c.personName + " could join" : ""
        color: Theme.subtext
        font.pixelSize: Math.round(15 * screen.ts)
        wrapMode: Text.Wrap
    }

    Repeater {
        model: [{ name: "Script", heading: "Scripts", empty: "No scripts in development", group: "script" },
                { name: "Casting", heading: "Casting", empty: "No movies in casting", group: "casting" },
                { name: "Production", heading: "Filming", empty: "No movies filming", group: "production" },
                { name: "Marketing", heading: "Marketing", empty: "No movies in marketing", group: "marketing" },
                { name: "Release", heading: "In Theaters", empty: "No movies in theaters", group: "release" },
                { name: "Finished", heading: "Finished", empty: "No finished movies yet", group: "finished" }]
        delegate: PagedCardList {
            required property var modelData
            objectName: modelData.name
            width: screen.width - 2 * screen.margin
            heading: modelData.heading
            emptyText: modelData.empty
            cardFile: modelData.name === "Release" || modelData.name === "Finished" ? "MovieCard.qml" : "DevelopmentCard.qml"
            list: screen.c ? screen.c[modelData.group] : null
        }
    }
}
