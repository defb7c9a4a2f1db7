pragma ComponentBehavior: Bound
import QtQuick
import qml

// "Genre Trends": every genre by its current popularity, most popular first.
ScreenBase {
    id: trends
    title: "Genre Trends"
    required property GenreTrendsScreenController c

    Column {
        objectName: "GenrePanel"
        width: parent.width
        spacing: Math.round(10 * trends.s)
        Repeater {
            model: trends.c ? trends.c.cards : []
            delegate: GenreTrendCard {
                required property var modelData
                width: trends.width - 2 * trends.margin
                card: modelData
            }
        }
    }
}
