/*
 * Fills the player's statistics page: career and award figures, the loan figures of the Contest
 * rules, and the chart comparing studios by year. updateUI() is the full redraw and runs the money
 * and standings parts itself; borrowing and repaying change the game through a checked command and
 * then redraw everything. Results are kept in members that the view reads through properties, so
 * each part fills its members before it emits its signal. The prestige list shares the signal of
 * the standings and therefore has to be filled before them.
 */
#include "ui/screens/StudioStatsScreen.h"

#include <QVariantMap>
#include <algorithm>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "actions/Borrow.h"
#include "actions/Repay.h"
#include "core/Helper.h"
#include "core/Limits.h"
#include "rules/ContestFinance.h"
#include "rules/RuleSet.h"
#include "ui/popups/MessagePopups.h"
#include "studios/Studio.h"
#include "studios/StudioCareer.h"
#include "studios/StudioStandings.h"
#include "news/NewsItem.h"
#include "news/NewsWording.h"
#include "ui/art/AreaChartData.h"
#include "ui/framework/Engine.h"
#include "ui/cards/StudioCards.h"

namespace backlot {

void StudioStatsScreen::opened() {
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void StudioStatsScreen::updateUI() {
    GameManager& gm = engine.gameManager;
    CardData& card = stats.data;
    // Drops the fields of the previous draw; the money fields, for one, are written only under the
    // Contest rules and would otherwise linger.
    card.clear();
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) {
        panel.data.clear();
        panel.logo.clear();
        panel.refresh();
        stats.refresh();
        updateStandings();
        return;
    }
    StudioCards::updateInfoPanel(engine, panel, *studio);
    prestigeChanges.clear();
    const std::deque<NewsItem>& news = gm.news.feed.all();
    // The feed is read from its back, where the latest news is. Only prestige news of this studio
    // counts towards the limit, so the walk may pass many other items before it has five.
    for (auto it = news.rbegin(); it != news.rend() && static_cast<std::size_t>(prestigeChanges.size()) < PRESTIGE_CHANGES; ++it)
        if (it->kind == NewsItem::Kind::Prestige && it->studioID == studio->studioID)
            prestigeChanges.push_back(QString::fromStdString(
                fmt::format("Y{} W{}: {}", Helper::getYear(it->week), Helper::getWeek(it->week), it->text)));
    const StudioCareer career = StudioCareer::of(gm, *studio);

    card.set("Career/StartingCash", Helper::formatMoney(gm.gameInfo.startingCash));
    card.set("Career/Earnings", Helper::formatMoney(career.earnings));
    card.set("Career/BoxOffice", Helper::formatMoney(studio->getTotalBoxOffice(gm)));
    card.set("Career/Cash", Helper::formatMoney(studio->cash));
    card.set("Movies/Total", std::to_string(career.totalMovies));
    card.set("Movies/Independent", std::to_string(career.independentMovies));
    card.set("Movies/Blockbuster", std::to_string(career.blockbusterMovies));
    card.set("Best/Opening", Helper::formatMoney(career.bestOpening));
    card.set("Best/Total", Helper::formatMoney(career.bestTotal));
    card.set("Best/Ratio", fmt::format("{:.1f}x", career.bestRatio));
    // The field is named after the ratio itself, not its index, so the ratio 2 fills "Ratios/2".
    // RATIOS and ratioCounts run in parallel.
    for (std::size_t i = 0; i < StudioCareer::RATIOS.size(); ++i)
        card.set(fmt::format("Ratios/{}", static_cast<int>(StudioCareer::RATIOS[i])), std::to_string(career.ratioCounts[i]));

    card.set("Awards/BestPicture", "Wins: " + std::to_string(career.bestPictures));
    // The row is the place on the panel, the show is the index into the career's tallies: row 1
    // holds show 3, so "Awards/1/Wins" comes from wins[3].
    for (std::size_t row = 0; row < SHOW_ROWS.size(); ++row) {
        const int show = SHOW_ROWS[row];
        const Award* award = gm.awardManager.getAward(show);
        const std::string path = "Awards/" + std::to_string(row) + "/";
        card.set(path + "Name", award ? award->formalName : std::string());
        card.set(path + "Wins", "Wins: " + std::to_string(career.wins[static_cast<std::size_t>(show)]));
        card.set(path + "Nominations",
                 "Nominations: " + std::to_string(career.nominations[static_cast<std::size_t>(show)]));
    }
    // Has to precede the refresh, since it writes its fields into the same card.
    updateMoney(*studio);
    stats.refresh();
    updateStandings();
}

void StudioStatsScreen::updateMoney(const Studio& studio) {
    GameManager& gm = engine.gameManager;
    contestRules = RuleSet::contest(gm);
    warning.clear();
    if (contestRules) {
        CardData& card = stats.data;
        card.set("Money/Debt", Helper::formatMoney(gm.contest.debt(studio.studioID)));
        card.set("Money/CreditLine", Helper::formatMoney(ContestFinance::creditLine(gm, studio)));
        card.set("Money/Overheads", Helper::formatMoney(ContestFinance::overheads(gm, studio)));
        const int weeks = ContestFinance::weeksOfCash(gm, studio);
        // Only the text is capped: 999 is shown as it is, 1000 becomes "999+".
        card.set("Money/Weeks", weeks > 999 ? std::string("999+") : std::to_string(weeks));
        if (RuleSet::gameOver(gm))
            warning = QStringLiteral("Your studio is bankrupt.");
        else if (ContestFinance::lowCash(gm, studio))
            warning = QString::fromStdString(fmt::format("Cash and credit cover only {} more week{} of overheads and interest.",
                                                         weeks, weeks == 1 ? "" : "s"));
    }
    // Emitted outside the Contest rules too, so that the view learns when the flag has turned
    // false.
    emit moneyChanged();
}

void StudioStatsScreen::borrow() {
    GameManager& gm = engine.gameManager;
    // Asks for no more than the credit line still allows: with a headroom of 4 the amount is 4,
    // not 10. A used-up line gives 0, which is why NotPositive and OverCreditLine share one
    // message below.
    const double amount =
        gm.gameInfo.studio == nullptr ? LOAN_STEP : std::min(LOAN_STEP, ContestFinance::headroom(gm, *gm.gameInfo.studio));
    const Borrow command(amount);
    // Only an accepted loan reaches the redraw; each refusal shows its error and returns with the
    // game unchanged.
    switch (command.check(gm)) {
        case Borrow::Refusal::None: command.apply(gm); break;
        case Borrow::Refusal::NotContest: MessagePopups::error(engine.popupManager, "Loans are part of the Contest rules."); return;
        case Borrow::Refusal::GameOver: MessagePopups::error(engine.popupManager, "A bankrupt studio cannot borrow."); return;
        case Borrow::Refusal::NotPositive:
        case Borrow::Refusal::OverCreditLine: MessagePopups::error(engine.popupManager, "Your credit line is used up."); return;
    }
    updateUI();
}

void StudioStatsScreen::repay() {
    GameManager& gm = engine.gameManager;
    const Studio* studio = gm.gameInfo.studio;
    // The smallest of step, debt and cash: a debt of 25 with cash of 6 repays 6.
    const double amount = studio == nullptr ? LOAN_STEP
                                            : std::min({LOAN_STEP, gm.contest.debt(studio->studioID), studio->cash});
    const Repay command(amount);
    switch (command.check(gm)) {
        case Repay::Refusal::None: command.apply(gm); break;
        case Repay::Refusal::NotContest: MessagePopups::error(engine.popupManager, "Loans are part of the Contest rules."); return;
        case Repay::Refusal::GameOver: MessagePopups::error(engine.popupManager, "A bankrupt studio cannot repay."); return;
        // The amount is already limited by debt and cash, so what remains is to tell which of them
        // ran out. The debt is tested first: a studio with neither debt nor cash is told that it
        // owes nothing.
        case Repay::Refusal::NotPositive:
        case Repay::Refusal::MoreThanDebt:
        case Repay::Refusal::NotEnoughCash:
            MessagePopups::error(engine.popupManager, studio != nullptr && gm.contest.debt(studio->studioID) <= 0
                                                          ? "Your studio owes nothing."
                                                          : "Your studio has no cash to repay with.");
            return;
    }
    updateUI();
}

void StudioStatsScreen::updateStandings() {
    GameManager& gm = engine.gameManager;
    const StudioStandings table = StudioStandings::of(gm);
    // One maximum over all studios and years, so that the lines share a scale and can be compared.
    double highest = 0;
    for (const StudioStandings::Row& row : table.rows)
        for (double value : row.byYear) highest = std::max(highest, value);
    // The best year touches the top, as on the weekly chart; an empty table draws on a unit axis.
    const double top = highest > 0 ? highest : 1;

    standings.clear();
    years.clear();
    ticks.clear();
    for (const std::int32_t year : table.years) years.push_back(QString::number(year));
    // Both ends are included, giving TICKS + 1 labels from zero up to the top value.
    for (int tick = 0; tick <= AreaChartData::TICKS; ++tick)
        ticks.push_back(QString::fromStdString(NewsWording::money(top * tick / AreaChartData::TICKS)));
    // The number of gaps between years, at least 1 so that a single year does not divide by zero.
    // Three years give a span of 2 and x values of 0, 0.5 and 1.
    const double span = std::max<double>(1, static_cast<double>(table.years.size()) - 1);
    // The last year is that of the last week played; until its last week it is drawn as so far, apart
    // from the whole years, so that its short total does not read as a fall.
    const int weeksPlayed = Helper::getWeek(std::max(0, gm.gameInfo.week - 1));
    const bool partYear = !table.years.empty() && weeksPlayed < Limits::WEEKS_PER_YEAR;
    soFar = partYear ? QStringLiteral("so far, %1 of %2 weeks").arg(weeksPlayed).arg(Limits::WEEKS_PER_YEAR) : QString();
    std::vector<const StudioStandings::Row*> byShare;
    for (const StudioStandings::Row& row : table.rows) byShare.push_back(&row);
    // Sorts pointers into the table, which must outlive them; studios with equal shares keep the
    // table's order.
    std::stable_sort(byShare.begin(), byShare.end(),
                     [](const StudioStandings::Row* a, const StudioStandings::Row* b) { return a->share > b->share; });
    for (const StudioStandings::Row* row : byShare) {
        QVariantList points, partPoints;
        // The subtraction is unsigned and relies on each row having an entry for each year of the
        // table; partYear already rules out a table without years.
        const std::size_t whole = partYear ? row->byYear.size() - 1 : row->byYear.size();
        for (std::size_t i = 0; i < row->byYear.size(); ++i) {
            // A lone year is placed in the middle of the chart instead of at its left edge.
            const QVariantMap point{{"x", table.years.size() == 1 ? 0.5 : static_cast<double>(i) / span},
                                    {"y", row->byYear[i] / top}};
            // With three years, the last unfinished, whole is 2: points takes entries 0 and 1,
            // partPoints entries 1 and 2, and the shared entry 1 joins the two lines. If the only
            // year is unfinished, points stays empty and partPoints holds that one entry.
            if (i < whole) points.push_back(point);
            // The so-far line starts where the last whole year ends.
            if (i + 1 >= whole && partYear) partPoints.push_back(point);
        }
        const Studio* studio = gm.studioManager.getStudio(row->studioID);
        // The share is passed on as a fraction and turned into a percentage only for the text:
        // 0.274 reads "27.4 %".
        standings.push_back(QVariantMap{
            {"name", QString::fromStdString(studio == nullptr ? row->studioID : studio->getName(gm))},
            {"player", row->player},
            {"points", points},
            {"soFar", partPoints},
            {"thisYear", QString::fromStdString(NewsWording::money(row->thisYear))},
            {"share", row->share},
            {"shareText", QString::fromStdString(fmt::format("{:.1f} %", row->share * 100))},
        });
    }
    emit standingsChanged();
}

}  // namespace backlot
