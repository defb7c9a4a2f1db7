import QtQuick

// The career: this year's goals with their bars, the board's confidence and last review, the
// scenario, the milestones, and retiring.
ScreenBase {
    id: career
    title: "Career"
    readonly property QtObject c: controller

    Card {
        objectName: "Board"
        width: parent.width
        SectionTitle { text: career.c && career.c.goalsYear >= 0 ? "Year " + career.c.goalsYear + " goals" : "Goals" }
        Text {
            visible: career.c !== null && career.c.goals.length === 0
            width: parent.width
            wrapMode: Text.Wrap
            text: "The board sets its goals when the next year begins."
            color: theme.subtext
            font.pixelSize: Math.round(14 * career.ts)
        }
        Repeater {
            model: career.c ? career.c.goals : []
            delegate: Column {
                required property var modelData
                width: parent.width
                spacing: Math.round(4 * career.s)
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: (modelData.met ? "\u2713 " : "") + modelData.text
                    color: modelData.met ? theme.gain : theme.text
                    font.pixelSize: Math.round(16 * career.ts)
                    font.bold: true
                }
                Rectangle {
                    width: parent.width
                    height: Math.round(8 * career.s)
                    radius: height / 2
                    color: theme.secondary
                    Rectangle {
                        width: parent.width * modelData.fraction
                        height: parent.height
                        radius: parent.radius
                        color: modelData.met ? theme.gain : theme.accent
                    }
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: modelData.progress
                    color: theme.subtext
                    font.pixelSize: Math.round(13 * career.ts)
                }
            }
        }
        Text {
            objectName: "Confidence"
            width: parent.width
            wrapMode: Text.Wrap
            text: "Board confidence: " + (career.c ? career.c.confidence : 0) + " / 100"
            color: theme.accent
            font.pixelSize: Math.round(18 * career.ts)
            font.bold: true
        }
        Rectangle {
            width: parent.width
            height: Math.round(10 * career.s)
            radius: height / 2
            color: theme.secondary
            Rectangle {
                width: parent.width * (career.c ? career.c.confidence : 0) / 100
                height: parent.height
                radius: parent.radius
                color: theme.accent
            }
        }
    }

    Card {
        objectName: "Review"
        width: parent.width
        visible: career.c !== null && career.c.review.year !== undefined
        SectionTitle {
            text: career.c && career.c.review.year !== undefined
                  ? "Review of year " + career.c.review.year + ": " + career.c.review.met + " of 3 met" : ""
        }
        Repeater {
            model: career.c && career.c.review.goals ? career.c.review.goals : []
            delegate: Text {
                required property var modelData
                width: parent.width
                wrapMode: Text.Wrap
                text: (modelData.met ? "\u2713 " : "\u2717 ") + modelData.text
                color: modelData.met ? theme.gain : theme.danger
                font.pixelSize: Math.round(14 * career.ts)
            }
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: career.c && career.c.review.change !== undefined
                  ? "Confidence " + (career.c.review.change >= 0 ? "+" : "") + career.c.review.change : ""
            color: theme.subtext
            font.pixelSize: Math.round(14 * career.ts)
        }
    }

    Card {
        objectName: "Scenario"
        width: parent.width
        visible: career.c !== null && career.c.scenario.title !== undefined
        SectionTitle { text: career.c && career.c.scenario.title !== undefined ? "Scenario: " + career.c.scenario.title : "" }
        Repeater {
            model: career.c && career.c.scenario.title !== undefined
                   ? [career.c.scenario.goal, career.c.scenario.progress, career.c.scenario.status] : []
            delegate: Text {
                required property var modelData
                required property int index
                width: parent.width
                wrapMode: Text.Wrap
                text: modelData
                color: index === 0 ? theme.text : index === 2 ? theme.accent : theme.subtext
                font.pixelSize: Math.round((index === 0 ? 16 : 14) * career.ts)
                font.bold: index !== 1
            }
        }
    }

    Card {
        objectName: "Milestones"
        width: parent.width
        SectionTitle { text: "Milestones" }
        Text {
            width: parent.width
            text: career.c ? career.c.milestoneCount : ""
            color: theme.subtext
            font.pixelSize: Math.round(14 * career.ts)
        }
        Repeater {
            model: career.c ? career.c.milestones : []
            delegate: Column {
                required property var modelData
                width: parent.width
                opacity: modelData.earned ? 1 : 0.55
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: (modelData.earned ? "\u2605 " : "\u2606 ") + modelData.title
                          + (modelData.earned ? "  \u00B7  " + modelData.when : "")
                    color: modelData.earned ? theme.accent : theme.text
                    font.pixelSize: Math.round(15 * career.ts)
                    font.bold: true
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: modelData.text
                    color: theme.subtext
                    font.pixelSize: Math.round(13 * career.ts)
                }
            }
        }
    }

    GameButton {
        objectName: "Retire"
        width: parent.width
        kind: "danger"
        visible: career.c !== null && !career.c.ended
        text: "Retire"
        onClicked: career.c.retire()
    }
    GameButton {
        objectName: "Summary"
        width: parent.width
        visible: career.c !== null && career.c.ended
        text: "Career Summary"
        onClicked: career.c.openSummary()
    }
}
