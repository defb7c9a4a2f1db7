pragma ComponentBehavior: Bound
import QtQuick
import qml

// "Marketing": the movie's audience reach per age group, and the campaigns to buy for it.
ScreenBase {
    id: marketing
    title: "Marketing"
    required property MarketingScreenController c

    RecordCard {
        id: info
        objectName: "InfoPanel"
        visible: marketing.c !== null && marketing.c.hasMovie
        width: parent.width
        card: marketing.c ? marketing.c.infoPanel : null
        implicitHeight: infoBody.implicitHeight + 2 * pad

        Column {
            id: infoBody
            x: info.pad
            y: info.pad
            width: info.width - 2 * info.pad
            spacing: Math.round(10 * info.s)
            FittedText {
                objectName: "Name"
                width: parent.width
                text: info.text("Name")
                color: Theme.text
                baseFont.pixelSize: Math.round(19 * info.ts)
                baseFont.bold: true
            }
            Text {
                text: "AUDIENCE REACH"
                color: Theme.subtext
                font.pixelSize: Math.round(12 * info.ts)
                font.letterSpacing: 1.5
            }
            Flow {
                id: stats
                objectName: "Stats"
                width: parent.width
                // Four to a line while the widest figure fits a quarter with a gap, otherwise two.
                readonly property real widest: {
                    let most = 0
                    for (let i = 0; i < reach.count; ++i)
                        if (reach.itemAt(i)) most = Math.max(most, reach.itemAt(i).implicitWidth)
                    return most
                }
                readonly property int perLine: widest + Math.round(8 * info.s) <= width / 4 ? 4 : 2
                Repeater {
                    id: reach
                    model: [{ name: "Young", caption: "YOUNG" }, { name: "Middle", caption: "MIDDLE" },
                            { name: "Old", caption: "OLD" }, { name: "Total", caption: "TOTAL" }]
                    delegate: CardValue {
                        required property var modelData
                        objectName: modelData.name
                        width: stats.width / stats.perLine
                        caption: modelData.caption
                        value: info.text("Stats/" + modelData.name)
                    }
                }
            }
            CardValue {
                objectName: "Cash"
                visible: info.shown("Cash")
                caption: "STUDIO CASH"
                value: info.money("Cash")
            }
        }
    }

    Text {
        visible: info.visible
        text: "Targeted Marketing"
        color: Theme.text
        font.pixelSize: Math.round(18 * marketing.ts)
        font.bold: true
    }
    Column {
        objectName: "BuyPanel"
        width: parent.width
        spacing: Math.round(10 * marketing.s)
        Repeater {
            model: marketing.c ? marketing.c.campaigns : []
            delegate: CampaignCard {
                required property var modelData
                width: marketing.width - 2 * marketing.margin
                card: modelData
            }
        }
    }

    ReleaseWeeksPanel {
        objectName: "ReleaseWeeks"
        width: parent.width
        weeks: marketing.c ? marketing.c.releaseWeeks : []
        chosen: marketing.c ? marketing.c.releaseWait : 0
        onChoose: wait => marketing.c.chooseRelease(wait)
    }
}
