/*
 * Turns the state of a career into text and lists for a summary page, both during the career and
 * after its end. The getters keep nothing between calls, so opened() emits summaryChanged() to
 * have bound values read again. Whether career.ending is set decides between final and running
 * wording in headline() and score(). The list getters return maps with string keys which a view
 * looks up by name, so renaming a key here means renaming it there as well.
 */
#include "ui/screens/CareerSummaryScreen.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "career/CareerFigures.h"
#include "career/CareerScore.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "movies/ProfitAndLoss.h"
#include "people/Person.h"
#include "simulation/AwardInfo.h"
#include "simulation/Verdict.h"
#include "studios/Studio.h"
#include "ui/framework/Engine.h"
#include "ui/framework/ScreenManager.h"

namespace backlot {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Applies to the best and to the worst separately, so films() returns at most six entries.
constexpr std::size_t FILMS_EACH_WAY = 3;
constexpr double MAX_PRESTIGE_LEVEL = 10;

}  // namespace

void CareerSummaryScreen::opened() {
    CustomBehaviour::opened();
    emit summaryChanged();
}

QString CareerSummaryScreen::headline() const {
    GameManager& gm = engine.gameManager;
    const Career& career = gm.career;
    const QString studio = gm.gameInfo.studio != nullptr ? q(gm.gameInfo.studio->getName(gm)) : QString();
    QString line = studio;
    // QString::fromUtf8 gets a pointer without a length here, so the title must end in a null
    // character. The same holds for END_TEXTS and CareerScore::FORMULA.
    if (career.scenario) line += QStringLiteral(" · ") + QString::fromUtf8(Scenario::info(career.scenario->id).title.data());
    if (career.ending) {
        // The reason's numeric value is the index into END_TEXTS, so the enum and the table must
        // keep the same order.
        line += QStringLiteral(" · ") + QString::fromUtf8(Career::END_TEXTS[static_cast<std::size_t>(career.ending->reason)].data()) +
                QStringLiteral(" in year %1").arg(Helper::getYear(career.ending->week));
    } else {
        line += QStringLiteral(" · career in progress, year %1").arg(Helper::getYear(gm.gameInfo.week));
    }
    return line;
}

QString CareerSummaryScreen::score() const {
    GameManager& gm = engine.gameManager;
    // Once the career has ended the stored score is shown instead of a new calculation, so later
    // changes in the game do not alter it.
    if (gm.career.ending) return QStringLiteral("Final score %1").arg(gm.career.ending->score);
    return QStringLiteral("Score so far %1").arg(CareerScore::of(gm, gm.career).total);
}

QString CareerSummaryScreen::formula() const { return QString::fromUtf8(CareerScore::FORMULA.data()); }

QVariantList CareerSummaryScreen::parts() const {
    GameManager& gm = engine.gameManager;
    // All the rows come from a single CareerScore, so they belong to the same moment and the
    // calculation runs once per read.
    const CareerScore s = CareerScore::of(gm, gm.career);
    const auto part = [](const char* label, const QString& value) {
        return QVariantMap{{QStringLiteral("label"), QString::fromUtf8(label)}, {QStringLiteral("value"), value}};
    };
    return {part("Box office", q(Helper::formatMoney(s.boxOffice))),
            part("Prestige level", QString::number(s.prestige)),
            part("Awards won", QString::number(s.wins)),
            part("Nominations", QString::number(s.nominations)),
            part("Milestones", QString::number(s.milestones)),
            part("Goals met", QString::number(s.goalsMet)),
            part("Board confidence", QString::number(s.confidence)),
            part("Cash gained", q(Helper::formatMoney(s.cashGained))),
            part("Scenario won", s.scenarioWon ? QStringLiteral("Yes") : QStringLiteral("No"))};
}

QVariantList CareerSummaryScreen::charts() const {
    const auto& history = engine.gameManager.career.history;
    // `top` is the value of a full bar; 0 scales to the highest year.
    const auto chart = [&](const char* title, const std::function<double(const Career::YearRecord&)>& value,
                           const std::function<QString(double)>& label, double top) {
        // `top` is a copy private to this call, so raising it here does not affect the next chart.
        // If no year is above 0 it stays 0, which the fraction below has to allow for.
        if (top <= 0) {
            for (const Career::YearRecord& r : history) top = std::max(top, value(r));
        }
        QVariantList bars;
        for (const Career::YearRecord& r : history) {
            const double v = value(r);
            // The label keeps the true value, while the fraction treats a negative one as 0. Cash
            // of 20, 50 and -10 gives a top of 50 and fractions of 0.4, 1 and 0. The test on `top`
            // prevents a division by zero.
            bars.push_back(QVariantMap{{QStringLiteral("year"), r.year},
                                       {QStringLiteral("label"), label(v)},
                                       {QStringLiteral("fraction"), top > 0 ? std::max(0.0, v) / top : 0.0}});
        }
        return QVariantMap{{QStringLiteral("title"), QString::fromUtf8(title)}, {QStringLiteral("bars"), bars}};
    };
    const auto money = [](double v) { return q(Helper::formatMoney(v)); };
    return {chart("Cash at the end of each year", [](const Career::YearRecord& r) { return r.cash; }, money, 0),
            chart("Prestige level (1 to 10)", [](const Career::YearRecord& r) { return static_cast<double>(r.prestige); },
                  [](double v) { return QString::number(static_cast<int>(v)); }, MAX_PRESTIGE_LEVEL),
            chart("Box office by year", [](const Career::YearRecord& r) { return r.boxOffice; }, money, 0)};
}

QVariantList CareerSummaryScreen::films() const {
    GameManager& gm = engine.gameManager;
    struct Result {
        const Movie* movie;
        double net;
    };
    std::vector<Result> results;
    for (const Movie* movie : CareerFigures::films(gm)) {
        // A negative release week or an empty box office means there is no result to rank yet.
        if (movie->releaseWeek < 0 || movie->boxOffice.empty()) continue;
        results.push_back({movie, ProfitAndLoss::of(gm, *movie).net});
    }
    // Highest net first. Being stable, the sort leaves films with equal net in the order
    // CareerFigures::films() gave them.
    std::stable_sort(results.begin(), results.end(), [](const Result& a, const Result& b) { return a.net > b.net; });
    QVariantList list;
    const auto add = [&](const char* heading, const Result& r) {
        list.push_back(QVariantMap{
            {QStringLiteral("heading"), QString::fromUtf8(heading)},
            {QStringLiteral("name"), q(r.movie->getName())},
            {QStringLiteral("figures"), QStringLiteral("Year %1 · grossed %2 · net %3")
                                            .arg(Helper::getYear(r.movie->releaseWeek))
                                            .arg(q(Helper::formatMoney(r.movie->totalBoxOffice())))
                                            .arg(q(Helper::formatMoney(r.net)))},
            {QStringLiteral("verdict"), q(Verdict::of(gm, *r.movie).text)}});
    };
    // The best take their places first and the worst get what remains. With 5 films the best are
    // indices 0 to 2 and the worst are 4, then 3; with 2 films both are listed as best and there
    // is no worst.
    const std::size_t best = std::min(FILMS_EACH_WAY, results.size());
    for (std::size_t i = 0; i < best; ++i) add("Best", results[i]);
    // The worst, from the bottom, never repeating one of the best.
    for (std::size_t i = 0; i < FILMS_EACH_WAY && results.size() > best + i; ++i) add("Worst", results[results.size() - 1 - i]);
    return list;
}

QVariantList CareerSummaryScreen::awards() const {
    GameManager& gm = engine.gameManager;
    QVariantList list;
    for (const AwardInfo* award : CareerFigures::wins(gm)) {
        const Award* show = gm.awardManager.getAward(award->awardShowID);
        const Movie* movie = gm.movieManager.getMovie(award->movieID);
        const Person* person = award->personID.empty() ? nullptr : gm.personManager.getPerson(award->personID);
        QString detail = QStringLiteral("Year %1").arg(award->year);
        if (movie != nullptr) detail += QStringLiteral(" · \"%1\"").arg(q(movie->getName()));
        if (person != nullptr) detail += QStringLiteral(" · ") + q(person->getName());
        // Both texts go into one arg() call, which fills the two places at once, so a percent sign
        // followed by a digit in the first text is not taken for a placeholder. An award show that
        // is not found gives "at the awards".
        list.push_back(QVariantMap{
            {QStringLiteral("title"), QStringLiteral("%1 at the %2")
                                          .arg(q(AwardInfo::categoryName(static_cast<std::int32_t>(award->category))),
                                               show != nullptr ? q(show->name) : QStringLiteral("awards"))},
            {QStringLiteral("detail"), detail}});
    }
    return list;
}

void CareerSummaryScreen::openHallOfFame() { engine.screenManager.openScreen("Hall of Fame"); }

}  // namespace backlot
