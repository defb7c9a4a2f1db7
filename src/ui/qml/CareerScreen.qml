pragma ComponentBehavior: Bound
import QtQuick
import qml

// The career: this year's goals with their bars, the board's confidence and last review, the
// scenario, the milestones, and retiring.
ScreenBase {
    id: career
    title: "Career"
    required property CareerScreenController c
    readonly property var review: c ? c.review : ({})
    readonly property var scenario: c ? c.scenario : ({})

    Card {
        objectName: "Board"
        width: parent.width
        SectionTitle { text: career.c && career.c.goalsYear >= 0 ? "Year " + career.c.goalsYear + " goals" : "Goals" }
        Text {
            visible: career.c !== null && career.c.goals.length === 0
            width: parent.width
            wrapMode: Text.Wrap
            text: "The board sets its goals when the next year begins."
            color: Theme.subtext
            font.pixelSize: Math.round(14 * career.ts)
        }
        Repeater {
            model: career.c ? career.c.goals : []
            delegate: Column {
                id: goal
                required property var modelData
                width: parent.width
                spacing: Math.round(4 * career.s)
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: (goal.modelData.met ? "\u2713 " : "") + goal.modelData.text
                    color: goal.modelData.met ? Theme.gain : Theme.text
                    font.pixelSize: Math.round(16 * career.ts)
                    font.bold: true
                }
                Rectangle {
                    width: parent.width
                    height: Math.round(8 * career.s)
                    radius: height / 2
                    color: Theme.secondary
                    Rectangle {
                        width: parent.width * goal.modelData.fraction
                        height: parent.height
                        radius: parent.radius
                        color: goal.modelData.met ? Theme.gain : Theme.accent
                    }
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: goal.modelData.progress
                    color: Theme.subtext
                    font.pixelSize: Math.round(13 * career.ts)
                }
            }
        }
        Text {
            objectName: "Confidence"
            width: parent.width
            wrapMode: Text.Wrap
            text: "Board confidence: " + (career.c ? career.c.confidence : 0) + " / 100"
            color: Theme.accent
            font.pixelSize: Math.round(18 * career.ts)
            font.bold: true
        }
        Rectangle {
            width: parent.width
            height: Math.round(10 * career.s)
            radius: height / 2
            color: Theme.secondary
            Rectangle {
                width: parent.width * (career.c ? career.c.confidence : 0) / 100
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }
    }

    Card {
        objectName: "Review"
        width: parent.width
        visible: career.c !== null && career.review.year !== undefined
        SectionTitle {
            text: career.c && career.review.year !== undefined
                  ? "Review of year " + career.review.year + ": " + career.review.met + " of 3 met" : ""
        }
        Repeater {
            model: career.c && career.review.goals ? career.review.goals : []
            delegate: Text {
                required property var modelData
                width: parent.width
                wrapMode: Text.Wrap
                text: (modelData.met ? "\u2713 " : "\u2717 ") + modelData.text
                color: modelData.met ? Theme.gain : Theme.danger
                font.pixelSize: Math.round(14 * career.ts)
            }
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: career.c && career.review.change !== undefined
                  ? "Confidence " + (career.review.change >= 0 ? "+" : "") + career.review.change : ""
            color: Theme.subtext
            font.pixelSize: Math.round(14 * career.ts)
        }
    }

    Card {
        objectName: "Scenario"
        width: parent.width
        visible: career.c !== null && career.scenario.title !== undefined
        SectionTitle { text: career.c && career.scenario.title !== undefined ? "Scenario: " + career.scenario.title : "" }
        Repeater {
            model: career.c && career.scenario.title !== undefined
                   ? [career.scenario.goal, career.scenario.progress, career.scenario.status] : []
            delegate: Text {
                required property var modelData
                required property int index
                width: parent.width
                wrapMode: Text.Wrap
                text: modelData
                color: index === 0 ? Theme.text : index === 2 ? Theme.accent : Theme.subtext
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
            color: Theme.subtext
            font.pixelSize: Math.round(14 * career.ts)
        }
        Repeater {
            model: career.c ? career.c.milestones : []
            delegate: Column {
                id: milestone
                required property var modelData
                width: parent.width
                opacity: modelData.earned ? 1 : 0.55
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: (milestone.modelData.earned ? "\u2605 " : "\u2606 ") + milestone.modelData.title
                          + (milestone.modelData.earned ? "  \u00B7  " + milestone.modelData.when : "")
                    color: milestone.modelData.earned ? Theme.accent : Theme.text
                    font.pixelSize: Math.round(15 * career.ts)
                    font.bold: true
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: milestone.modelData.text
                    color: Theme.subtext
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
