/*
 * Winds up a bankrupt studio and puts a new one in its place. Closing first writes a closure to
 * the contest ledger, then offers the franchises one by one to solvent rivals, then founds a
 * successor whose id goes back into that closure. The order matters: the ledger entry bars the
 * studio from the money rules, and the number of closures feeds both the successor's random key
 * and its fallback name. Random choices come from streams seeded by the world, so the order of the
 * draws is part of the result.
 */
#include "rules/ContestBankruptcy.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/SeedStream.h"
#include "rules/ContestFinance.h"
#include "studios/FranchiseManager.h"
#include "studios/StudioLogoManager.h"
#include "studios/StudioManager.h"

namespace backlot {
namespace {

// First words of the studios founded during a game.
constexpr std::array<std::string_view, 24> FIRST_WORDS = {
    "Amberlight", "Tidewater",  "Juniper",   "Falconer",  "Halcyon",   "Marigold", "Saltmarsh", "Copperleaf",
    "Greywater",  "Foxglove",   "Starling",  "Brightmoor", "Cinderpath", "Westbrook", "Lodestar", "Highfield",
    "Moonrake",   "Sandpiper",  "Thornbury", "Wildcombe", "Riverbend", "Larkspur", "Emberline", "Gallowhill"};

// An empty list gives 0 instead of letting the unsigned size wrap round, so a pick from an empty
// table yields index 0, which the table does not hold.
std::int64_t lastIndex(std::size_t size) { return size == 0 ? 0 : static_cast<std::int64_t>(size) - 1; }

int pick(SeedStream& s, std::size_t size) { return static_cast<int>(s.between(0, lastIndex(size))); }

// Compares the logo's name alone; the surname, drawn separately, does not make a name free.
bool nameTaken(GameManager& gm, const std::string& name) {
    for (const auto& [id, studio] : gm.studioManager.studios)
        if (studio->logo.name == name) return true;
    return false;
}

StudioLogo generatedLogo(GameManager& gm, SeedStream& s) {
    const StudioLogoManager& logos = gm.studioLogoManager;
    StudioLogo logo;
    std::string name;
    // Eight tries at most, so the loop ends even when all the words are in use.
    for (int attempt = 0; attempt < 8; ++attempt) {
        name = std::string(FIRST_WORDS[static_cast<std::size_t>(pick(s, FIRST_WORDS.size()))]);
        if (!nameTaken(gm, name)) break;
    }
    // Still taken after eight draws: a number sets it apart. The closure is already recorded when
    // a bankruptcy leads here, so the first one of a game gives, say, "Juniper 2".
    if (nameTaken(gm, name)) {
        name += ' ';
        name += std::to_string(gm.contest.closures.size() + 1);
    }
    logo.setName(name);
    logo.surname = pick(s, logos.names.size());
    logo.logoTemplate = pick(s, logos.logoTemplates.size());
    logo.backgroundColor = pick(s, logos.backgroundColors.size());
    logo.primaryColor = pick(s, logos.primaryColors.size());
    logo.secondaryColor = pick(s, logos.secondaryColors.size());
    logo.nameOutline = static_cast<int>(s.between(0, 1));
    logo.surnameOutline = static_cast<int>(s.between(0, 1));
    logo.nameFont = pick(s, logos.fonts.size());
    logo.surnameFont = pick(s, logos.fonts.size());
    return logo;
}

// The franchise goes to a studio that can afford ten times its price, drawn among them; nobody: dormant.
void auctionFranchise(GameManager& gm, Studio& closed, Franchise& franchise, SeedStream& s) {
    // At popularity 60 the price is 2 + 0.3 * 60 = 20, so a bidder needs 200 left after
    // subtracting its debt.
    const double price =
        ContestBankruptcy::FRANCHISE_BASE_PRICE + ContestBankruptcy::FRANCHISE_PRICE_PER_POINT * franchise.popularity;
    std::vector<Studio*> bidders;
    for (const auto& [id, studio] : gm.studioManager.studios)
        if (studio.get() != &closed && ContestFinance::pays(gm, *studio) && !gm.gameInfo.isPlayerStudio(id) &&
            studio->getSpendableCash(gm) - gm.contest.debt(id) >= 10 * price)
            bidders.push_back(studio.get());
    // Leaves the franchise with the closed studio and takes nothing from the stream, so the next
    // franchise gets the draw this one would have used.
    if (bidders.empty()) return;
    Studio& buyer = *bidders[static_cast<std::size_t>(pick(s, bidders.size()))];
    buyer.setCash(buyer.cash - price);
    closed.setCash(closed.cash + price);
    // The franchise's owner and both studios' lists change together; leaving one out would make
    // them disagree.
    franchise.setStudioID(buyer.studioID);
    buyer.addFranchise(franchise.franchiseID);
    closed.removeFranchise(franchise.franchiseID);
}

}  // namespace

void ContestBankruptcy::close(GameManager& gm, Studio& studio) {
    SeedStream s(gm.founding.worldSeed, "bankruptcy", static_cast<std::uint64_t>(gm.gameInfo.week));
    // Copied: the auction removes from the list.
    const std::vector<std::string> franchises = studio.franchises;
    // Recorded before anything else, with the successor still blank: from here on the money rules
    // treat the studio as closed.
    gm.contest.closures.push_back({gm.gameInfo.week, studio.studioID, {}});
    for (const std::string& id : franchises)
        if (Franchise* franchise = gm.franchiseManager.getFranchise(id)) auctionFranchise(gm, studio, *franchise, s);
    const std::size_t closure = gm.contest.closures.size() - 1;
    if (const Studio* successor = foundSuccessor(gm))
        gm.contest.closures[closure].successorID = successor->studioID;
}

// Does nothing unless the weekly money run has marked the player bankrupt. The closure carries the
// week of that bankruptcy, not the current one.
void ContestBankruptcy::retirePlayer(GameManager& gm) {
    if (!gm.contest.playerBankruptWeek || gm.gameInfo.studio == nullptr) return;
    gm.contest.closures.push_back({*gm.contest.playerBankruptWeek, gm.gameInfo.studio->studioID, {}});
    gm.contest.playerBankruptWeek.reset();
}

Studio* ContestBankruptcy::foundSuccessor(GameManager& gm) {
    // Week 100 with 3 closures gives key 6403, and a second closure that week 6404, so two
    // successors of one week differ.
    SeedStream s(gm.founding.worldSeed, "founding", static_cast<std::uint64_t>(gm.gameInfo.week) * 64 +
                                                        gm.contest.closures.size());
    Studio studio;
    static constexpr std::string_view ID_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Draws six characters again until no registered studio has that id.
    do {
        std::string id;
        for (int i = 0; i < 6; ++i) id += ID_CHARACTERS[static_cast<std::size_t>(pick(s, ID_CHARACTERS.size()))];
        studio.setID(std::move(id));
    } while (gm.studioManager.getStudio(studio.studioID) != nullptr);
    studio.setCash(SUCCESSOR_CASH);
    studio.setPrestige(SUCCESSOR_PRESTIGE);
    studio.updateLogo(generatedLogo(gm, s));
    return gm.studioManager.addStudio(std::move(studio));
}

}  // namespace backlot
