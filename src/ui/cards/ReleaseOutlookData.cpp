/*
 * Puts release forecasts into words for the views. The list and the one-line summary both take
 * their texts from row, so the two read alike and a change of wording there reaches both. Both
 * give an empty result outside the Marketing stage.
 */
#include "ui/cards/ReleaseOutlookData.h"

#include <QVariantMap>
#include <cmath>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "simulation/ReleaseOutlook.h"

namespace backlot {

QVariantList ReleaseOutlookData::of(GameManager& gm, const Movie& movie) {
    QVariantList rows;
    if (movie.stage != MovieStage::Stage::Marketing) return rows;
    for (const ReleaseOutlook& outlook : ReleaseOutlook::ahead(gm, movie, WEEKS)) rows.push_back(row(gm, outlook));
    return rows;
}

QVariantMap ReleaseOutlookData::row(GameManager& gm, const ReleaseOutlook& o) {
    const QString when = o.wait == 1 ? QStringLiteral("Next week") : QStringLiteral("In %1 weeks").arg(o.wait);
    const QString date = QStringLiteral("Week %1, Year %2").arg(Helper::getWeek(o.releaseWeek)).arg(Helper::getYear(o.releaseWeek));
    // The bonus is a multiplier, so 1 or less counts as no bonus.
    const bool boosted = o.bonus > 1;
    const QString bonus = boosted ? QStringLiteral("+%1% %2")
                                        .arg(std::lround((o.bonus - 1) * 100))
                                        .arg(QString::fromStdString(o.bonusName))
                                  : QStringLiteral("No bonus");
    QString due = QStringLiteral("No films due yet");
    if (o.filmsDue > 0) {
        due = o.filmsDue == 1 ? QStringLiteral("1 film due") : QStringLiteral("%1 films due").arg(o.filmsDue);
        // The biggest film is named only if its identifier still resolves; otherwise the count
        // stands alone.
        if (const Movie* biggest = gm.movieManager.getMovie(o.biggestID))
            due += QStringLiteral(" \u00b7 biggest: ") + QString::fromStdString(biggest->getName());
    }
    return {{QStringLiteral("wait"), QString::number(o.wait)}, {QStringLiteral("when"), when},
            {QStringLiteral("date"), date},                   {QStringLiteral("bonus"), bonus},
            {QStringLiteral("boosted"), boosted},             {QStringLiteral("due"), due}};
}

QString ReleaseOutlookData::dated(GameManager& gm, const Movie& movie) {
    if (movie.stage != MovieStage::Stage::Marketing || movie.onHold()) return {};
    // The movie's own countdown picks the outlook, so the line describes the week already set.
    const QVariantMap r = row(gm, ReleaseOutlook::of(gm, movie, movie.weeksLeft));
    const QString dot = QStringLiteral(" \u00b7 ");
    return QStringLiteral("Opens ") + r.value(QStringLiteral("date")).toString() + dot +
           r.value(QStringLiteral("bonus")).toString() + dot + r.value(QStringLiteral("due")).toString();
}

}  // namespace backlot
