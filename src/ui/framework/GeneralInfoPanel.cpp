/*
 * Rebuilds the panel's card data from the current player studio and the given dates on each call,
 * and refreshes the view once at the end.
 */
#include "ui/framework/GeneralInfoPanel.h"

#include "core/GameManager.h"
#include "core/Helper.h"
#include "studios/Studio.h"
#include "ui/art/StudioLogoPainter.h"
#include "ui/framework/CardView.h"
#include "ui/framework/Engine.h"

namespace backlot {

void GeneralInfoPanel::update(Engine& engine, const std::vector<CustomBehaviour::WeeksUntil>& dates,
                              CardView& panel) {
    GameManager& gm = engine.gameManager;
    CardData& card = panel.data;
    // Emptied first, so that date rows of a longer earlier list or figures of a former studio
    // don't stay behind.
    card.clear();
    if (const Studio* studio = gm.gameInfo.studio) {
        StudioLogoPainter::createLogo(gm.studioLogoManager, studio->logo, panel.logo);
        card.set("Name", studio->getName(gm));
        card.set("Releases", std::to_string(studio->getReleases(gm)));
        card.set("BoxOffice", Helper::formatMoney(studio->getTotalBoxOffice(gm)));
        card.set("Cash", Helper::formatMoney(studio->cash));
        card.set("Awards", std::to_string(studio->awards.size()));
    }
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const std::string row = "Dates/" + std::to_string(i);
        // The row holds the date's key as it is; the weeks text goes under a child path.
        card.set(row, dates[i].holiday);
        card.set(row + "/Weeks", CustomBehaviour::getWeekString(dates[i].weeksUntil));
    }
    // Comes last, once the whole card is filled.
    panel.refresh();
}

}  // namespace backlot
