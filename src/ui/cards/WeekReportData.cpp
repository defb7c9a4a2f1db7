/*
 * Turns the identifiers collected in a WeekReport into display rows. Each identifier is looked up
 * again when the view is built, and one that no longer finds its record is left out, so there may
 * be fewer rows than identifiers. The order of the blocks in of is the order on screen.
 */
#include "ui/cards/WeekReportData.h"

#include <QVariantList>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "movies/ProfitAndLoss.h"
#include "simulation/WeekReport.h"
#include "ui/cards/WhyData.h"

namespace backlot {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QVariantMap row(const char* kind, const Movie& movie, const QString& detail, bool good) {
    return {{QStringLiteral("kind"), QString::fromUtf8(kind)},
            {QStringLiteral("movie"), qs(movie.getName())},
            {QStringLiteral("detail"), detail},
            {QStringLiteral("good"), good}};
}

// "Best Actor (Ada Lane) · Golden Reel Awards".
QString awardDetail(GameManager& gm, const AwardInfo& award) {
    // The category is the only fixed part: the person in brackets and the show after the dot are
    // added only when their identifiers find a record.
    QString text = qs(AwardInfo::categoryName(static_cast<std::int32_t>(award.category)));
    if (const Person* person = gm.personManager.getPerson(award.personID))
        text += QStringLiteral(" (") + qs(person->getName()) + QStringLiteral(")");
    if (const Award* show = gm.awardManager.getAward(award.awardShowID))
        text += QStringLiteral(" \u00b7 ") + qs(show->formalName);
    return text;
}

void addAwards(GameManager& gm, QVariantList& rows, const std::vector<std::string>& ids, const char* kind, bool good) {
    for (const std::string& id : ids) {
        const AwardInfo* award = gm.awardManager.getAwardInfo(id);
        // A missing award leaves the movie null as well, so the single test below covers both
        // lookups before the award is dereferenced.
        const Movie* movie = award ? gm.movieManager.getMovie(award->movieID) : nullptr;
        if (movie) rows.push_back(row(kind, *movie, awardDetail(gm, *award), good));
    }
}

}  // namespace

QVariantMap WeekReportData::of(GameManager& gm, const WeekReport& report) {
    QVariantMap data;
    const int weeks = report.weeks();
    data[QStringLiteral("shown")] = weeks > 0;
    // Before any simulated week the map holds only "shown", so views must check it before reading
    // the other keys.
    if (weeks <= 0) return data;
    data[QStringLiteral("title")] = weeks == 1 ? QStringLiteral("Last Week") : QStringLiteral("Last %1 Weeks").arg(weeks);
    data[QStringLiteral("empty")] = QStringLiteral("Nothing opened, closed or was nominated.");

    QVariantList rows;
    // The box office is tested for entries because its first one is read as the opening week, and
    // front() on an empty list is undefined.
    for (const std::string& id : report.releases)
        if (const Movie* movie = gm.movieManager.getMovie(id); movie && !movie->boxOffice.empty())
            rows.push_back(row("Opened", *movie,
                               QStringLiteral("$") + qs(Helper::formatMoney(movie->boxOffice.front().amount)) +
                                   QStringLiteral(" opening week"),
                               false));
    addAwards(gm, rows, report.nominations, "Nominated", false);
    addAwards(gm, rows, report.wins, "Won", true);
    // The row is marked good from a net of 0 upwards, so a film that exactly breaks even counts as
    // good.
    for (const std::string& id : report.finished)
        if (const Movie* movie = gm.movieManager.getMovie(id)) {
            const double net = ProfitAndLoss::of(gm, *movie).net;
            rows.push_back(row("Left Theaters", *movie,
                               QStringLiteral("Net ") + WhyData::signedMoney(net) + QStringLiteral(" \u00b7 grossed $") +
                                   qs(Helper::formatMoney(movie->totalBoxOffice())),
                               net >= 0));
        }
    data[QStringLiteral("rows")] = rows;
    return data;
}

}  // namespace backlot
