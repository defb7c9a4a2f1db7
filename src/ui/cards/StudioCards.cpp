/*
 * Fills a studio's card and its info panel. Both go through the same fill, which clears the view,
 * draws the logo and sets the shared figures, stars and tap; the panel then adds its own texts.
 * refresh comes last in both, after all the data is in place.
 */
#include "ui/cards/StudioCards.h"

#include "core/GameManager.h"
#include <fmt/format.h>

#include "core/Helper.h"
#include "rules/ContestFinance.h"
#include "rules/RuleSet.h"
#include "studios/Studio.h"
#include "ui/art/StudioLogoPainter.h"
#include "ui/framework/CardView.h"
#include "ui/framework/Engine.h"

namespace backlot {

namespace {

// Everything the card and the panel share; `button` is what opens the studio screen.
void fill(Engine& engine, CardView& view, const Studio& studio, const char* button) {
    GameManager& gm = engine.gameManager;
    CardData& card = view.data;
    card.clear();
    StudioLogoPainter::createLogo(gm.studioLogoManager, studio.logo, view.logo);
    card.set("Name", studio.getName(gm));
    card.set("BoxOffice", Helper::formatMoney(studio.getTotalBoxOffice(gm)));
    card.set("Cash", Helper::formatMoney(studio.cash));
    card.set("Awards", std::to_string(studio.awards.size()));
    StudioCards::updateStars(card, studio.prestige);
    // The handler keeps its own copy of the identifier, so it does not depend on the studio object
    // staying alive.
    const std::string id = studio.studioID;
    card.setHandler(button, [&engine, id] { engine.screenManager.openScreen("Studio", id); });
}

}  // namespace

// Prestige counts half stars and slots start at 1. With prestige 5, slots 1 and 2 are full (5 / 2
// = 2), slot 3 is half ((5 + 1) / 2 = 3) and slot 4 is hidden.
StudioCards::Star StudioCards::starState(int prestige, int slot) {
    if (prestige / 2 >= slot) return Star::Full;
    if ((prestige + 1) / 2 >= slot) return Star::Half;
    return Star::Hidden;
}

void StudioCards::updateStars(CardData& card, int prestige) {
    for (int i = 1; i <= STARS; ++i) {
        const std::string path = "Stars/" + std::to_string(i);
        const Star star = starState(prestige, i);
        card.set(path, star == Star::Full ? "Full" : star == Star::Half ? "Half" : "");
        card.setVisible(path, star != Star::Hidden);
    }
}

void StudioCards::updateUICard(Engine& engine, CardView& card, const Studio& studio) {
    // A tap anywhere on the card opens the studio, while on the panel only the logo does.
    fill(engine, card, studio, "Card");
    card.refresh();
}

void StudioCards::updateInfoPanel(Engine& engine, CardView& panel, const Studio& studio) {
    fill(engine, panel, studio, "Logo");
    GameManager& gm = engine.gameManager;
    panel.data.set("Movies", std::to_string(studio.getReleases(gm)));
    // The rule set the game is played under, and under Contest a warning while the money runs short.
    panel.data.set("Rules", std::string(Founding::rulesName(gm.founding.rules)));
    // A finished game takes precedence over the warning. When neither applies, "LowCash" is not
    // set after the clear in fill.
    if (RuleSet::gameOver(gm)) {
        panel.data.set("LowCash", "Bankrupt");
    } else if (RuleSet::contest(gm) && ContestFinance::lowCash(gm, studio)) {
        const int weeks = ContestFinance::weeksOfCash(gm, studio);
        // 0 reads "this week", 1 reads "in 1 week" and 3 reads "in 3 weeks".
        panel.data.set("LowCash", weeks == 0 ? std::string("Cash runs out this week")
                                             : fmt::format("Cash runs out in {} week{}", weeks, weeks == 1 ? "" : "s"));
    }
    panel.refresh();
}

}  // namespace backlot
