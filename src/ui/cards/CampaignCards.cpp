#include "ui/cards/CampaignCards.h"

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/MarketingInfo.h"
#include "ui/cards/CardData.h"

namespace backlot {

bool CampaignCards::updateUICard(GameManager& gameManager, CardData& card, std::int32_t marketingType, bool bought,
                                 std::function<void()> buyCallback) {
    const auto& menu = gameManager.marketingManager.options;
    if (marketingType < 0 || static_cast<std::size_t>(marketingType) >= menu.size()) return false;
    const MarketingInfo& info = menu[static_cast<std::size_t>(marketingType)];
    card.clear();
    card.set("Type", info.type);
    card.set("Demographics/Young", MarketingInfo::getReachName(info.young));
    card.set("Demographics/Middle", MarketingInfo::getReachName(info.middle));
    card.set("Demographics/Old", MarketingInfo::getReachName(info.old));
    card.set("Cost", Helper::formatMoney(MarketingManager::getCost(&info)));
    card.set("BuyButton", "BUY");
    card.setVisible("BuyButton", !bought);
    card.set("Bought", "BOUGHT");
    card.setVisible("Bought", bought);
    if (!bought) card.setHandler("BuyButton", std::move(buyCallback));
    return true;
}

}  // namespace backlot
