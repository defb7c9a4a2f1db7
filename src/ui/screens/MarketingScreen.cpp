/*
 * Sells marketing campaigns for the movie named by the screen value and lets its release week be
 * chosen. opened() and chooseRelease() go through initialize(), which looks the movie up, refills
 * both panels and announces the new lists. A purchase takes a shorter path: buy() asks checkBuy()
 * for a refusal text, applies the purchase and refills the existing cards without panelsChanged.
 */
#include "ui/screens/MarketingScreen.h"

#include "actions/SetReleaseDate.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "ui/cards/CampaignCards.h"
#include "ui/cards/ReleaseOutlookData.h"
#include "ui/framework/CardView.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"

namespace backlot {

void MarketingScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Marketing");
    CustomBehaviour::opened();
    initialize();
    resetScroll(1);
}

void MarketingScreen::initialize() {
    // The lookup may give null; the cards are then hidden, the panel stays blank and the release
    // list is empty.
    movie = engine.gameManager.movieManager.getMovie(getScreenValue());
    updateBuyPanel();
    updateInfoPanel();
    releaseWeeks = movie ? ReleaseOutlookData::of(engine.gameManager, *movie) : QVariantList();
    // The list itself changes only here: a purchase refills the cards in place, so the card whose
    // button was pressed is not rebuilt under its own click.
    emit panelsChanged();
}

void MarketingScreen::updateBuyPanel() {
    // Cards are added but not removed, so shownCampaigns decides how many count. Without a movie
    // it is 0 and campaignList() is empty, while the card objects live on for the next movie.
    shownCampaigns = 0;
    if (movie != nullptr) {
        GameManager& gm = engine.gameManager;
        const std::size_t count = gm.marketingManager.options.size();
        while (cards.size() < count) cards.push_back(std::make_unique<CardView>());
        for (std::size_t i = 0; i < count; ++i) {
            const auto index = static_cast<std::int32_t>(i);
            // The callback captures its own copy of `index`, so each button keeps its campaign
            // after the loop has moved on.
            CampaignCards::updateUICard(gm, cards[i]->data, index, movie->checkBought(index), [this, index] { buy(index); });
            cards[i]->refresh();
        }
        shownCampaigns = count;
    }
}

void MarketingScreen::updateInfoPanel() {
    CardData& panel = info.data;
    panel.clear();
    if (movie != nullptr) {
        GameManager& gm = engine.gameManager;
        const MarketingManager& marketing = gm.marketingManager;
        panel.set("Name", movie->getName());
        panel.set("Stats/Young", Helper::formatMoney(marketing.getReach(*movie, 0)));
        panel.set("Stats/Middle", Helper::formatMoney(marketing.getReach(*movie, 1)));
        panel.set("Stats/Old", Helper::formatMoney(marketing.getReach(*movie, 2)));
        panel.set("Stats/Total", Helper::formatMoney(marketing.getReach(*movie, 3)));
        if (const Studio* studio = gm.gameInfo.studio) panel.set("Cash", Helper::formatMoney(studio->cash));
    }
    info.refresh();
}

std::string MarketingScreen::refusalText(BuyCampaign::Refusal refusal) {
    switch (refusal) {
        // None falls through to the empty string, which buy() reads as permission.
        case BuyCampaign::Refusal::None: break;
        case BuyCampaign::Refusal::InvalidTarget: return INVALID_TARGET;
        case BuyCampaign::Refusal::AlreadyBought: return ALREADY_BOUGHT;
        case BuyCampaign::Refusal::NotEnoughCash: return NOT_ENOUGH_CASH;
    }
    return {};
}

std::string MarketingScreen::checkBuy(std::int32_t index) const {
    const GameManager& gm = engine.gameManager;
    // Studio and movie are passed on as pointers, either possibly null; buy() dereferences them
    // only after an empty text comes back.
    return refusalText(BuyCampaign::check(gm, gm.gameInfo.studio, movie, index, BuyCampaign::Buyer::Player));
}

int MarketingScreen::releaseWait() const { return movie ? movie->weeksLeft : 0; }

void MarketingScreen::chooseRelease(int wait) {
    // The same rule as the number typed into the release window.
    if (SetReleaseDate::check(engine.gameManager, movie, wait) != SetReleaseDate::Refusal::None) return;
    SetReleaseDate::apply(*movie, wait);
    // A full redraw is needed here because panelsChanged, which announces releaseWait and
    // releaseWeeks, is emitted only by initialize().
    initialize();
}

void MarketingScreen::buy(int index) {
    const std::string message = checkBuy(index);
    if (!message.empty()) {
        MessagePopups::error(engine.popupManager, message);
        return;
    }
    BuyCampaign::apply(engine.gameManager, *engine.gameManager.gameInfo.studio, *movie, index);
    updateBuyPanel();
    updateInfoPanel();
}

QVariantList MarketingScreen::campaignList() const {
    QVariantList list;
    for (std::size_t i = 0; i < shownCampaigns; ++i) list.push_back(QVariant::fromValue(static_cast<QObject*>(cards[i].get())));
    return list;
}

}  // namespace backlot
