/*
 * Tests three purchases: a spec script from the pool, a marketing campaign for a movie and a bid
 * at a festival auction. In each, check names a refusal or None, and apply then moves the money or
 * the lead. Cash is tried right at the limit, and the limits differ: a script or the player's
 * campaign may take the last of the cash, while a rival's campaign and a bid must leave something
 * over.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "../movies/MovieFixture.h"
#include "actions/BuyCampaign.h"
#include "actions/BuySpecScript.h"
#include "actions/PlaceBid.h"
#include "simulation/FestivalAuction.h"

namespace backlot {
namespace {

using Stage = MovieStage::Stage;

// A finished spec script priced at 8 (a writer's review of 70 on a salary of 10) and a rival studio.
class PurchaseCommands : public MovieFixture {
protected:
    PurchaseCommands() {
        spec = addStudio(StudioManager::SPEC_ID, 1000);
        rival = addStudio("RIVAL1", 50);
        addPerson("WRITER", Person::Type::Writer);
        script = addScript(*spec, "Spec Script", {});
        // EXPECT and not ASSERT, because a fatal assertion returns from the function, which
        // GoogleTest cannot do in a constructor.
        EXPECT_TRUE(script->addWriter(gm, "WRITER", 10, 0));  // SPEC's cash is now 990
        script->updateStage(Stage::Casting);
        // The writer slot is empty until addWriter has filled it, so the review can only be set
        // after the hire.
        script->writer->setReview(70);
    }
    Studio* spec;
    Studio* rival;
    Movie* script;
};

TEST_F(PurchaseCommands, SpecScriptRefusals) {
    Movie* own = addScript(*player, "Own Script", {});
    using R = BuySpecScript::Refusal;
    struct Case {
        const char* what;
        const Movie* movie;
        const Studio* buyer;
        double cash;
        R refusal;
    };
    const Case cases[] = {
        {"no script", nullptr, player, 100, R::NoScript},
        {"no buyer", script, nullptr, 100, R::NoScript},
        {"not in the pool", own, rival, 100, R::NotSpecScript},
        {"the pool buying its own", script, spec, 100, R::OwnScript},
        {"a thousandth short", script, player, 7.999, R::NotEnoughCash},
        {"exactly the price", script, player, 8, R::None},
    };
    for (const Case& c : cases) {
        // The cash goes to the player whoever the buyer is, so it decides only the two price cases
        // at the end of the table.
        player->setCash(c.cash);
        EXPECT_EQ(BuySpecScript::check(gm, c.movie, c.buyer), c.refusal) << c.what;
    }
}

TEST_F(PurchaseCommands, SpecScriptChangesHandsOnce) {
    // Exactly the price: the player ends at 0 and the pool at 990 + 8 = 998.
    player->setCash(8);
    ASSERT_EQ(BuySpecScript::check(gm, script, player), BuySpecScript::Refusal::None);
    BuySpecScript::apply(gm, *script, *player);
    EXPECT_EQ(script->studioID, "PLAYER");
    EXPECT_DOUBLE_EQ(player->cash, 0);
    EXPECT_DOUBLE_EQ(spec->cash, 998);
    // Bought once, it is no longer a spec script.
    EXPECT_EQ(BuySpecScript::check(gm, script, rival), BuySpecScript::Refusal::NotSpecScript);
}

TEST_F(PurchaseCommands, CampaignRefusalsForThePlayerAndARival) {
    Movie* film = addScript(*player, "Film");
    // Finds the index of the lowest cost; the strict comparison keeps the lower index on a tie.
    // Costs are read from the menu, so the cases below hold whatever the prices are.
    const std::int32_t cheapest = [&] {
        std::int32_t best = 0;
        for (std::int32_t i = 1; i < MarketingManager::CAMPAIGN_COUNT; ++i)
            if (gm.marketingManager.getCost(i) < gm.marketingManager.getCost(best)) best = i;
        return best;
    }();
    const double cost = gm.marketingManager.getCost(cheapest);
    // The campaign bought beforehand must not be the cheapest one, or the cash cases would end at
    // AlreadyBought: index 0 is taken, or 1 if 0 is the cheapest.
    const std::int32_t bought = cheapest == 0 ? 1 : 0;
    film->addMarketingID(bought);

    using R = BuyCampaign::Refusal;
    using B = BuyCampaign::Buyer;
    struct Case {
        const char* what;
        const Movie* movie;
        std::int32_t index;
        double cash;
        // Picks the cash rule, not the studio: the loop passes the player's studio for the rival
        // cases too.
        B buyer;
        R refusal;
    };
    const Case cases[] = {
        {"no movie", nullptr, cheapest, 100, B::Player, R::InvalidTarget},
        {"below the menu", film, -1, 100, B::Player, R::InvalidTarget},
        {"past the menu", film, MarketingManager::CAMPAIGN_COUNT, 100, B::Player, R::InvalidTarget},
        {"bought before", film, bought, 1000, B::Player, R::AlreadyBought},
        {"player short of the cost", film, cheapest, cost - 0.001, B::Player, R::NotEnoughCash},
        {"player spends the last dollar", film, cheapest, cost, B::Player, R::None},
        {"rival stops short of the last dollar", film, cheapest, cost, B::Rival, R::NotEnoughCash},
        {"rival with a little to spare", film, cheapest, cost + 0.001, B::Rival, R::None},
    };
    for (const Case& c : cases) {
        player->setCash(c.cash);
        EXPECT_EQ(BuyCampaign::check(gm, player, c.movie, c.index, c.buyer), c.refusal) << c.what;
    }
    // A missing studio counts as one without cash, whereas a missing movie is an invalid target.
    EXPECT_EQ(BuyCampaign::check(gm, nullptr, film, cheapest, B::Player), R::NotEnoughCash);

    // The last case left 0.001 more than the cost; with the exact cost the purchase must end at 0.
    player->setCash(cost);
    BuyCampaign::apply(gm, *player, *film, cheapest);
    EXPECT_DOUBLE_EQ(player->cash, 0);
    EXPECT_TRUE(film->checkBought(cheapest));
    // The cash is 0 here, so AlreadyBought also shows that an earlier purchase is reported ahead
    // of missing cash.
    EXPECT_EQ(BuyCampaign::check(gm, player, film, cheapest, B::Player), R::AlreadyBought);
}

// The player alone in an auction: each refusal in turn, from no auction to a clock that ran out.
TEST_F(PurchaseCommands, FestivalBidRefusals) {
    using R = PlaceBid::Refusal;
    gm.gameInfo.setStudio(player);
    Studio* fest = addStudio(StudioManager::FEST_ID, 0);
    Movie* film = gm.movieManager.createMovie("Festival Film");
    // The film is tied to the festival from both sides, by its own studio ID and by the studio's
    // movie list below.
    film->setStudioID(StudioManager::FEST_ID);
    film->updateStage(Stage::Marketing);
    fest->addMovie(film->movieID);
    gm.studioManager.studios.erase("RIVAL1");  // nobody bids against the player

    FestivalAuction auction;
    EXPECT_EQ(PlaceBid::check(gm, auction), R::NoAuction);
    ASSERT_TRUE(auction.start(gm, film->movieID));
    player->setCash(auction.getCurrentBid() + FestivalAuction::BID_STEP);  // must stay above the next bid
    EXPECT_EQ(PlaceBid::check(gm, auction), R::NotEnoughCash);
    player->setCash(100);
    // The clock runs out before the player bids.
    ASSERT_TRUE(auction.advance(gm, FestivalAuction::AUCTION_SECONDS));
    EXPECT_EQ(PlaceBid::check(gm, auction), R::ClockOut);
    // Nobody has bid, so the film stays unsold and can be put up again in the next auction.
    EXPECT_FALSE(auction.finish(gm).sold);

    ASSERT_TRUE(auction.start(gm, film->movieID));
    ASSERT_EQ(PlaceBid::check(gm, auction), R::None);
    PlaceBid::apply(gm, auction);
    EXPECT_TRUE(auction.playerLeads(gm));
    EXPECT_EQ(PlaceBid::check(gm, auction), R::AlreadyLeading);
    // The auction is still running with the player in the lead, yet without a current studio the
    // answer is NoAuction and no longer AlreadyLeading.
    gm.gameInfo.setStudio(nullptr);
    EXPECT_EQ(PlaceBid::check(gm, auction), R::NoAuction);
}

}  // namespace
}  // namespace backlot
