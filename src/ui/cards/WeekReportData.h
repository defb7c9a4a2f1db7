#pragma once

#include <QVariantMap>

namespace backlot {

class GameManager;
struct WeekReport;

// The main screen's list of what the last simulate command did to the player's films, for the views:
// "shown" (a command has run), "title" ("Last Week", "Last 4 Weeks"), "rows" in the order openings,
// nominations, wins, films leaving theaters, each {kind ("Opened", "Nominated", "Won", "Left Theaters"),
// movie, detail, good (a win, or a film that ended in profit)}, and "empty", the line shown without rows.
struct WeekReportData {
    static QVariantMap of(GameManager& gameManager, const WeekReport& report);
};

}  // namespace backlot
