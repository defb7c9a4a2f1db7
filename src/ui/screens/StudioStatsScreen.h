#pragma once

#include <QStringList>
#include <QVariantList>
#include <array>

#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class Studio;

// "Studio Stats": the player's studio panel, its career figures and its award tallies. The figures
// are the fields of `stats`: "Career/<StartingCash|Earnings|BoxOffice|Cash>",
// "Movies/<Total|Independent|Blockbuster>", "Best/<Opening|Total|Ratio>", "Ratios/<2|3|4|5>",
// "Awards/BestPicture" and, for each row of the awards panel, "Awards/<row>/<Name|Wins|Nominations>".
// The standings chart shows the box office by year of the player and the five biggest rivals, each a
// line of {name, player, points ({x, y} in the unit square) of the whole years, soFar (the points from the
// last whole year to the unfinished one, empty once the year is whole), thisYear, share}, listed by this
// year's share, biggest first; standingSoFar says how much of the year is played ("" when all of it).
// The prestige panel lists the news of the player's latest prestige changes, each with what moved it.
class StudioStatsScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(backlot::CardView* panel READ panelObject CONSTANT)
    Q_PROPERTY(backlot::CardView* stats READ statsObject CONSTANT)
    Q_PROPERTY(QVariantList standings READ standingsList NOTIFY standingsChanged)
    Q_PROPERTY(QStringList standingYears READ standingYears NOTIFY standingsChanged)
    Q_PROPERTY(QStringList standingTicks READ standingTicks NOTIFY standingsChanged)
    Q_PROPERTY(QString standingSoFar READ standingSoFar NOTIFY standingsChanged)
    // Under the Contest rules: the money panel's figures ("Money/<Debt|CreditLine|Overheads|Weeks>") and
    // the low-cash warning ("" when cash and credit last).
    Q_PROPERTY(bool contest READ contest NOTIFY moneyChanged)
    Q_PROPERTY(QString lowCashWarning READ lowCashWarning NOTIFY moneyChanged)
    Q_PROPERTY(QStringList prestigeChanges READ prestigeChangeList NOTIFY standingsChanged)

public:
    // The shows of the awards panel, top to bottom: main show, independent, blockbuster, spring and
    // autumn festivals.
    static constexpr std::array<int, 5> SHOW_ROWS{0, 3, 4, 2, 1};
    // How many of the latest prestige changes the panel lists.
    static constexpr std::size_t PRESTIGE_CHANGES = 5;

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    void initialize() { updateUI(); }
    void updateUI();
    void updateStandings();
    // Draw LOAN_STEP on the credit line (or what is left of it), and pay back LOAN_STEP of the debt (or
    // what is owed, or what the cash allows); a refusal is shown as an error.
    static constexpr double LOAN_STEP = 10;
    Q_INVOKABLE void borrow();
    Q_INVOKABLE void repay();
    bool contest() const { return contestRules; }
    QString lowCashWarning() const { return warning; }

    CardView& getPanel() { return panel; }
    CardView& getStats() { return stats; }
    CardView* panelObject() { return &panel; }
    CardView* statsObject() { return &stats; }
    QVariantList standingsList() const { return standings; }
    QStringList standingYears() const { return years; }
    // The value axis, bottom first.
    QStringList standingTicks() const { return ticks; }
    QString standingSoFar() const { return soFar; }
    // Newest first: "Y3 W12: The prestige of ... rises by 10 points to 130 (1.5 stars): ...".
    QStringList prestigeChangeList() const { return prestigeChanges; }

signals:
    void standingsChanged();
    void moneyChanged();

private:
    CardView panel;
    CardView stats;
    QVariantList standings;
    QStringList years, ticks, prestigeChanges;
    QString soFar;
    bool contestRules = false;
    QString warning;

    void updateMoney(const Studio& studio);
};

}  // namespace backlot
