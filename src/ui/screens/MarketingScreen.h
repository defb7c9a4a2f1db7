#pragma once

#include <QVariantList>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actions/BuyCampaign.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class Movie;

// "Marketing": buys campaigns for one of the player's movies (the screen value) and shows the movie's
// audience reach by age group; while the movie waits for its release, the weeks it could open in.
class MarketingScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(bool hasMovie READ hasMovie NOTIFY panelsChanged)
    Q_PROPERTY(QVariantList campaigns READ campaignList NOTIFY panelsChanged)
    Q_PROPERTY(backlot::CardView* infoPanel READ infoPanelObject CONSTANT)
    Q_PROPERTY(QVariantList releaseWeeks READ releaseWeekList NOTIFY panelsChanged)
    Q_PROPERTY(int releaseWait READ releaseWait NOTIFY panelsChanged)

public:
    static constexpr const char* HELP =
        "<b>Reach:</b> Reach is the best way to insure box office success. The higher your reach is, the better "
        "your movie will perform.\n\n<b>Targeted Marketing:</b> This is how you buy marketing campaigns and "
        "increase your reach.\n\n<i>Note:</i> The older an age demographic is, the smaller the reach. But those "
        "demographics are also cheaper to buy.";
    static constexpr const char* INVALID_TARGET = "Invalid marketing target";
    static constexpr const char* ALREADY_BOUGHT = "This marketing targeted has already been bought for this movie";
    static constexpr const char* NOT_ENOUGH_CASH = "You do not have enough cash to spend on this marketing target";

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    // Looks the movie up again and draws both panels.
    void initialize();
    // The buy panel: one campaign card per menu entry.
    void updateBuyPanel();
    // The reach of the movie's campaigns per age group and in total.
    void updateInfoPanel();
    // The buy button of campaign `index`: pays for it, or shows why not.
    Q_INVOKABLE void buy(int index);
    // The words for why campaign `index` cannot be bought; empty when it can.
    std::string checkBuy(std::int32_t index) const;
    static std::string refusalText(BuyCampaign::Refusal refusal);

    const Movie* getMovie() const { return movie; }
    bool hasMovie() const { return movie != nullptr; }
    // Campaign cards in menu order: "Type", "Demographics/...", "Cost", "BuyButton" or "Bought".
    std::size_t campaignCount() const { return shownCampaigns; }
    const CardView& getCampaign(std::size_t index) const { return *cards[index]; }
    QVariantList campaignList() const;
    // "Stats/Young", "Stats/Middle", "Stats/Old" and "Stats/Total"; "Name" of the movie, "Cash" of the studio.
    const CardView& getInfoPanel() const { return info; }
    CardView* infoPanelObject() { return &info; }
    // ReleaseOutlookData of the movie.
    QVariantList releaseWeekList() const { return releaseWeeks; }
    // The weeks the movie waits before it opens, as set (0: on hold).
    int releaseWait() const;
    // A tap on a planner row: the movie opens after `wait` weeks, as if typed in the release window.
    Q_INVOKABLE void chooseRelease(int wait);

signals:
    void panelsChanged();

private:
    Movie* movie = nullptr;
    std::vector<std::unique_ptr<CardView>> cards;
    std::size_t shownCampaigns = 0;
    CardView info;
    QVariantList releaseWeeks;
};

}  // namespace backlot
