/*
 * Words the player's prestige points and computes the bar beside them from the level bounds that
 * GameInfo supplies. Numbers are formatted in English whatever the system's locale, to match the
 * English text around them.
 */
#include "ui/cards/PrestigeData.h"

#include <QLocale>

#include "core/GameInfo.h"

namespace backlot {

QVariantMap PrestigeData::of(std::int32_t points) {
    const GameInfo::PrestigeProgress p = GameInfo::prestigeProgress(points);
    const QLocale english(QLocale::English);
    QString text = english.toString(p.points) + (p.points == 1 ? QStringLiteral(" point") : QStringLiteral(" points"));
    double fraction = 1;
    if (p.top()) {
        text += QStringLiteral(" \u00b7 top prestige");
    } else {
        // Each level is half a star.
        text += QStringLiteral(" \u00b7 ") + english.toString(p.toNext()) + QStringLiteral(" to the next half star");
        // Converted to double before dividing to keep the fraction: in a level from 100 to 200,
        // 150 points give 0.5. The top level skips this and keeps 1.
        fraction = static_cast<double>(p.points - p.levelStart) / (p.nextLevel - p.levelStart);
    }
    return {{QStringLiteral("shown"), true}, {QStringLiteral("text"), text}, {QStringLiteral("fraction"), fraction}};
}

}  // namespace backlot
