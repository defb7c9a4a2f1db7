#pragma once

#include <array>

#include "ui/cards/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

// "Studio Stats": the player's studio panel, its career figures and its award tallies. The figures
// are the fields of `stats`: "Career/<StartingCash|Earnings|BoxOffice|Cash>",
// "Movies/<Total|Independent|Blockbuster>", "Best/<Opening|Total|Ratio>", "Ratios/<2|3|4|5>",
// "Awards/BestPicture" and, for each row of the awards panel, "Awards/<row>/<Name|Wins|Nominations>".
class StudioStatsScreen : public CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(QObject* panel READ panelObject CONSTANT)
    Q_PROPERTY(QObject* stats READ statsObject CONSTANT)

public:
    // The shows of the awards panel, top to bottom: main show, independent, blockbuster, spring and
    // autumn festivals.
    static constexpr std::array<int, 5> SHOW_ROWS{0, 3, 4, 2, 1};

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    void initialize() { updateUI(); }
    void updateUI();

    CardView& getPanel() { return panel; }
    CardView& getStats() { return stats; }
    QObject* panelObject() { return &panel; }
    QObject* statsObject() { return &stats; }

private:
    CardView panel;
    CardView stats;
};

}  // namespace backlot
