/*
 * Writes the figures of the player's studio as finished text into the fields of one card. Each
 * draw starts from a cleared card and works the career out again from the game state, so no figure
 * is carried over. Without a player's studio both views are emptied and refreshed, and the rest is
 * skipped.
 */
#include "ui/screens/StudioStatsScreen.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "studios/Studio.h"
#include "studios/StudioCareer.h"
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
    card.clear();
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) {
        panel.data.clear();
        panel.logo.clear();
        panel.refresh();
        stats.refresh();
        return;
    }
    StudioCards::updateInfoPanel(engine, panel, *studio);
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
    // One decimal is kept, so a ratio of 3.14 reads "3.1x".
    card.set("Best/Ratio", fmt::format("{:.1f}x", career.bestRatio));
    // RATIOS and ratioCounts run in step: the ratio, cut to a whole number, names the field, and
    // the same index picks its count.
    for (std::size_t i = 0; i < StudioCareer::RATIOS.size(); ++i)
        card.set(fmt::format("Ratios/{}", static_cast<int>(StudioCareer::RATIOS[i])), std::to_string(career.ratioCounts[i]));

    card.set("Awards/BestPicture", "Wins: " + std::to_string(career.bestPictures));
    for (std::size_t row = 0; row < SHOW_ROWS.size(); ++row) {
        // Fields are named by row, but the tallies are indexed by show. Row 1 holds show 3, so
        // "Awards/1/Wins" is filled from career.wins[3].
        const int show = SHOW_ROWS[row];
        const Award* award = gm.awardManager.getAward(show);
        const std::string path = "Awards/" + std::to_string(row) + "/";
        // A show without an award object gets an empty name, while its counts are still written.
        card.set(path + "Name", award ? award->formalName : std::string());
        card.set(path + "Wins", "Wins: " + std::to_string(career.wins[static_cast<std::size_t>(show)]));
        card.set(path + "Nominations",
                 "Nominations: " + std::to_string(career.nominations[static_cast<std::size_t>(show)]));
    }
    stats.refresh();
}

}  // namespace backlot
