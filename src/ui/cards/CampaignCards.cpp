/*
 * Fills the card of one marketing campaign from its entry in the marketing manager's menu, where
 * the campaign type is simply the index. The three age groups are written in a loop that also adds
 * up the total reach, and the bought flag then decides between a live buy button and the bought
 * mark.
 */
#include "ui/cards/CampaignCards.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/MarketingInfo.h"
#include "ui/framework/CardData.h"

#include <string>

namespace backlot {

namespace {

// Millions of people reached: "+1.688 M people".
std::string reachText(double millions) { return fmt::format("+{} people", Helper::formatMoney(millions)); }

}  // namespace

bool CampaignCards::updateUICard(GameManager& gameManager, CardData& card, std::int32_t marketingType, bool bought,
                                 std::function<void()> buyCallback) {
    const auto& menu = gameManager.marketingManager.options;
    // Checked before clear(), so a bad index leaves the card as it was. The negative test comes
    // first because the cast to an unsigned type needs a non-negative value.
    if (marketingType < 0 || static_cast<std::size_t>(marketingType) >= menu.size()) return false;
    const MarketingInfo& info = menu[static_cast<std::size_t>(marketingType)];
    card.clear();
    card.set("Type", info.type);
    card.set("Demographics/Young", MarketingInfo::getReachName(info.young));
    card.set("Demographics/Middle", MarketingInfo::getReachName(info.middle));
    card.set("Demographics/Old", MarketingInfo::getReachName(info.old));
    // Under each level, what it costs and how many people it adds; then the campaign's whole reach.
    static constexpr const char* GROUPS[MarketingInfo::GROUP_COUNT] = {"Young", "Middle", "Old"};
    double reach = 0;
    for (int group = 0; group < MarketingInfo::GROUP_COUNT; ++group) {
        const std::string path = std::string("Demographics/") + GROUPS[group];
        card.set(path + "/Price", Helper::formatMoney(info.getPrice(group)));
        card.set(path + "/Reach", reachText(info.getReach(group)));
        // The groups simply add up: reaches of 0.5, 0.75 and 0.25 million give a total of 1.5
        // million.
        reach += info.getReach(group);
    }
    card.set("Reach", reachText(reach));
    card.set("Cost", Helper::formatMoney(MarketingManager::getCost(&info)));
    card.set("BuyButton", "BUY");
    card.setVisible("BuyButton", !bought);
    card.set("Bought", "BOUGHT");
    card.setVisible("Bought", bought);
    // A bought campaign gets no handler, and the callback passed in is dropped unused.
    if (!bought) card.setHandler("BuyButton", std::move(buyCallback));
    return true;
}

}  // namespace backlot
