pragma ComponentBehavior: Bound
import QtQuick
import qml

// "Contract": the person, the movie, the offer the person asks for and the player's own offer.
ScreenBase {
    id: contract
    title: "Contract"
    required property ContractScreenController c
    readonly property bool ready: c !== null && c.ready

    component Figure: CardValue {
        width: (parent.width - 2 * Math.round(10 * contract.s)) / 3
    }

    Card {
        objectName: "Missing"
        width: parent.width
        visible: !contract.ready
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "This offer can no longer be made."
            color: Theme.subtext
            font.pixelSize: Math.round(15 * contract.ts)
            wrapMode: Text.Wrap
        }
    }
    PersonInfoPanel {
        objectName: "PersonInfoPanel"
        width: parent.width
        visible: contract.ready
        card: contract.c ? contract.c.infoPanel : null
    }
    MovieCard {
        objectName: "MovieCard"
        width: parent.width
        visible: contract.ready
        card: contract.c ? contract.c.movieCard : null
    }

    Card {
        objectName: "RolePanel"
        width: parent.width
        visible: contract.ready
        SectionTitle { text: "Role" }
        Flow {
            width: parent.width
            spacing: Math.round(8 * contract.s)
            Repeater {
                model: contract.c ? contract.c.roles : []
                delegate: GameButton {
                    required property string modelData
                    objectName: modelData
                    kind: contract.c.position === modelData ? "primary" : "secondary"
                    text: (contract.c.position === modelData ? "\u2713 " : "") + modelData
                    onClicked: contract.c.choosePosition(modelData)
                }
            }
        }
        Text {
            width: parent.width
            visible: contract.c !== null && contract.c.roles.length === 0
            text: "Every role of this kind is already filled."
            color: Theme.subtext
            font.pixelSize: Math.round(14 * contract.ts)
            wrapMode: Text.Wrap
        }
    }

    Card {
        objectName: "SuggestedPanel"
        width: parent.width
        visible: contract.ready
        SectionTitle { text: "Suggested Offer" }
        Row {
            width: parent.width
            spacing: Math.round(10 * contract.s)
            Figure { objectName: "Salary"; caption: "SALARY"; value: contract.c ? "$" + contract.c.suggestedSalary : "" }
            Figure { objectName: "Percent"; caption: "BOX OFFICE"; value: contract.c ? contract.c.suggestedPercent : "" }
            Figure { objectName: "Worth"; caption: "EST. WORTH"; value: contract.c ? "$" + contract.c.suggestedWorth : "" }
        }
        Text {
            objectName: "CashShare"
            width: parent.width
            text: contract.c ? contract.c.suggestedCashShare : ""
            color: Theme.subtext
            font.pixelSize: Math.round(14 * contract.ts)
            wrapMode: Text.Wrap
        }
        GameButton {
            objectName: "OfferSuggested"
            width: parent.width
            text: "Offer Suggested"
            onClicked: contract.c.press("OfferSuggested")
        }
    }

    Card {
        objectName: "ContractPanel"
        width: parent.width
        visible: contract.ready
        SectionTitle { text: "Your Offer" }
        Row {
            width: parent.width
            spacing: Math.round(10 * contract.s)
            Figure { objectName: "Salary"; caption: "SALARY"; value: contract.c ? "$" + contract.c.salary : "" }
            Figure { objectName: "Percent"; caption: "BOX OFFICE"; value: contract.c ? contract.c.percent : "" }
            Figure { objectName: "Worth"; caption: "EST. WORTH"; value: contract.c ? "$" + contract.c.worth : "" }
        }
        Text {
            objectName: "CashShare"
            width: parent.width
            text: contract.c ? contract.c.cashShare : ""
            color: Theme.subtext
            font.pixelSize: Math.round(14 * contract.ts)
            wrapMode: Text.Wrap
        }
        Row {
            width: parent.width
            spacing: Math.round(10 * contract.s)
            GameButton {
                objectName: "UpdateSalary"
                width: (parent.width - parent.spacing) / 2
                kind: "secondary"
                text: "Salary"
                onClicked: contract.c.press("UpdateSalary")
            }
            GameButton {
                objectName: "UpdatePercent"
                width: (parent.width - parent.spacing) / 2
                kind: "secondary"
                text: "Percent"
                onClicked: contract.c.press("UpdatePercent")
            }
        }
        GameButton {
            objectName: "Offer"
            width: parent.width
            text: "Offer Contract"
            onClicked: contract.c.press("Offer")
        }
    }

    RatingPanel {
        objectName: "RatingPanel"
        width: parent.width
        visible: contract.ready
        card: contract.c ? contract.c.ratingPanel : null
    }
}
