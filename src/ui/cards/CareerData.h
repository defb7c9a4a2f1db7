#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>

namespace backlot {

class GameManager;

// The career's figures as the Career screen, the summary and the main screen's line show them.
struct CareerData {
    // This year's goals: {text, progress, fraction, met}.
    static QVariantList goals(GameManager& gm);
    // "Year 3 goals: 1 of 3 met · Board confidence 56", or empty before the board has set any.
    static QString goalLine(GameManager& gm);
    // The newest milestone earned in or after `sinceWeek`: "Milestone: Opening Night"; empty for none.
    static QString milestoneNote(GameManager& gm, std::int32_t sinceWeek);
    // The last review: {year, change, goals: [{text, met}]}; empty before the first.
    static QVariantMap review(GameManager& gm);
    // The scenario: {title, goal, progress, status}; empty in free play.
    static QVariantMap scenario(GameManager& gm);
    // Every milestone: {title, text, earned, when}, the earned ones first in the order earned.
    static QVariantList milestones(GameManager& gm);
    // "Y3 W12".
    static QString when(std::int32_t week);
};

}  // namespace backlot
