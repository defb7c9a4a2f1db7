// The Contest rule set: its box office, its money, its ledger, and that a seeded Contest game repeats.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../world/WorldFixture.h"
#include "actions/Borrow.h"
#include "actions/FoundStudio.h"
#include "actions/MainSimulation.h"
#include "actions/Repay.h"
#include "core/Founding.h"
#include "core/Rand.h"
#include "rules/ContestBoxOffice.h"
#include "rules/ContestFinance.h"
#include "rules/ContestGross.h"
#include "rules/ContestLedger.h"
#include "rules/RuleSet.h"

namespace backlot::test {
namespace {

// A new game of the default data under the given rules and seed, played by the rival rules.
void found(GameManager& gm, Founding::Rules rules, std::uint64_t seed) {
    // Rand is seeded before the defaults are built, so draws made during set-up repeat along with
    // those made in play.
    Rand::seed(seed);
    gm.founding = Founding{.rules = rules, .worldSeed = seed};
    gm.defaultManager.initializeDefaults();
    StudioLogo logo;
    logo.setName("Trial");
    // A failing ASSERT leaves only this function; the calling test carries on.
    ASSERT_TRUE(FoundStudio::build(gm, logo, 75, "Trial"));
    gm.defaultManager.clearDefaults();
    gm.gameInfo.autoplay = true;
}

// The count is of calls, not of weeks gained: once a Contest game is over, simulateWeek() leaves
// the week where it is.
void play(GameManager& gm, int weeks) {
    for (int w = 0; w < weeks; ++w) MainSimulation::simulateWeek(gm);
}

// What a run leaves that matters: every studio's cash and every movie's grosses, to the thousandth.
std::string outcome(GameManager& gm) {
    // Amounts become whole thousandths, so a cash of 12.3456 enters as 12346 and two runs can be
    // compared as plain text. The ledger's own text goes in as well, so debts and closures count
    // towards equality.
    std::string text = std::to_string(gm.gameInfo.week) + gm.contest.text();
    for (const auto& [id, studio] : gm.studioManager.studios)
        text += id + ":" + std::to_string(std::llround(studio->cash * 1000)) + ";";
    for (const auto& [id, movie] : gm.movieManager.allMovies)
        text += id + "=" + std::to_string(std::llround(movie->totalBoxOffice() * 1000)) + ";";
    return text;
}

// Adds nothing to WorldFixture, which supplies gm, the data folder and reopen().
class ContestWorldTest : public WorldFixture {};

TEST_F(ContestWorldTest, ASeededContestGameRepeatsAndDiffersFromClassic) {
    found(*gm, Founding::Rules::Contest, 11);
    play(*gm, 96);
    const std::string first = outcome(*gm);
    // Rand is shared by all the games, so each one is seeded and played to its end before the next
    // is founded; taking turns would mix their draws and break the repeat.
    auto again = reopen();
    found(*again, Founding::Rules::Contest, 11);
    play(*again, 96);
    EXPECT_EQ(outcome(*again), first);

    auto classic = reopen();
    found(*classic, Founding::Rules::Classic, 11);
    play(*classic, 96);
    EXPECT_NE(outcome(*classic), first);
    EXPECT_TRUE(classic->contest.accounts.empty()) << "a Classic game keeps no ledger";
}

TEST_F(ContestWorldTest, EveryContestGrossSplitsExactlyIntoItsCauses) {
    found(*gm, Founding::Rules::Contest, 5);
    play(*gm, 60);
    int grosses = 0;
    bool wordOfMouth = false;
    for (const auto& [id, movie] : gm->movieManager.allMovies) {
        // The two lists are read by the same index below, so a difference in length has to stop
        // the test.
        ASSERT_EQ(movie->grossCauses.size(), movie->grossBreakdown.size()) << id;
        for (std::size_t k = 0; k < movie->grossCauses.size(); ++k) {
            const GrossCauses& causes = movie->grossCauses[k];
            // Causes are whole thousandths and must add up with no remainder: a gross of 1.234
            // needs a total of exactly 1234.
            EXPECT_EQ(causes.total(), std::llround(movie->grossBreakdown[k].gross * 1000)) << id << " week " << causes.week;
            EXPECT_EQ(causes.amounts[GrossCauses::Floor], 0) << "Contest has no budget floor";
            wordOfMouth = wordOfMouth || causes.amounts[GrossCauses::WordOfMouth] > 0;
            ++grosses;
        }
    }
    // Guards against a run with too few releases, in which the loops above would pass without
    // checking much.
    EXPECT_GT(grosses, 100);
    EXPECT_TRUE(wordOfMouth) << "a well-reviewed film gains from word of mouth after its opening";
}

TEST_F(ContestWorldTest, ARivalThatCanNeitherPayNorBorrowClosesAndIsReplaced) {
    found(*gm, Founding::Rules::Contest, 3);
    Studio* rival = gm->studioManager.getStudio("GlvnLd");
    ASSERT_NE(rival, nullptr);
    const std::size_t studios = gm->studioManager.studios.size();
    // A copy, because the closure may hand franchises on and change the studio's own list.
    const std::vector<std::string> franchises = rival->franchises;
    // Far deeper than the studio can borrow, unlike the shortfall of 5 in the borrowing test,
    // which credit covers.
    rival->setCash(-1000);
    play(*gm, 1);
    ASSERT_TRUE(gm->contest.closed("GlvnLd"));
    EXPECT_FALSE(RuleSet::trades(*gm, "GlvnLd"));
    // The closed studio stays in the registry beside its successor, so the count grows by one and
    // rival can still be read below.
    ASSERT_EQ(gm->studioManager.studios.size(), studios + 1);
    const std::string successor = gm->contest.closures.front().successorID;
    const Studio* founded = gm->studioManager.getStudio(successor);
    ASSERT_NE(founded, nullptr);
    EXPECT_GT(founded->cash, 0);
    EXPECT_NE(founded->logo.name, rival->logo.name);
    // Each franchise went to a trading studio, or lies dormant with the closed one.
    for (const std::string& id : franchises) {
        const Franchise* f = gm->franchiseManager.getFranchise(id);
        ASSERT_NE(f, nullptr);
        if (f->studioID != "GlvnLd") {
            EXPECT_TRUE(RuleSet::trades(*gm, f->studioID)) << id;
        }
    }
    // A closed studio starts nothing more.
    const std::size_t movies = rival->movies.size();
    // The count is taken after the closing week, so films started before it do not matter.
    play(*gm, 10);
    EXPECT_EQ(rival->movies.size(), movies);
}

TEST_F(ContestWorldTest, ThePlayersBankruptcyEndsTheGame) {
    found(*gm, Founding::Rules::Contest, 3);
    gm->gameInfo.studio->setCash(-1000);
    play(*gm, 1);
    ASSERT_TRUE(RuleSet::gameOver(*gm));
    // Read after the week that ended the game, so the three further calls must leave exactly this
    // number.
    const int week = gm->gameInfo.week;
    play(*gm, 3);
    EXPECT_EQ(gm->gameInfo.week, week) << "the week no longer advances";
    EXPECT_EQ(Borrow(1).check(*gm), Borrow::Refusal::GameOver);
}

TEST_F(ContestWorldTest, AShortfallIsBorrowedAndRepaidFromGrosses) {
    found(*gm, Founding::Rules::Contest, 3);
    Studio& player = *gm->gameInfo.studio;
    player.setCash(-5);
    play(*gm, 1);
    EXPECT_FALSE(RuleSet::gameOver(*gm));
    EXPECT_GE(player.cash, 0);
    const double debt = gm->contest.debt(player.studioID);
    EXPECT_GT(debt, 5) << "the shortfall and the week's overheads were borrowed";
    ContestFinance::earned(*gm, player, 10);
    // A gross of 10 takes 10 times REPAY_SHARE off the debt. The sum holds only while the debt is
    // larger than that cut, which the check above helps to ensure.
    EXPECT_NEAR(gm->contest.debt(player.studioID), debt - 10 * ContestFinance::REPAY_SHARE, 1e-9);
}

TEST_F(ContestWorldTest, AStudioPaysForTheSizeItOutgrewBeyondTheAllowance) {
    found(*gm, Founding::Rules::Contest, 3);
    Studio& rival = *gm->studioManager.getStudio("GlvnLd");
    rival.setCash(200);
    ContestLedger::Account& account = gm->contest.accounts[rival.studioID];
    const double allowance = ContestFinance::SCALE_ALLOWANCE;
    account.scale = 0;
    // Overheads at scale 0 serve as the base, so the differences below hold nothing but the charge
    // for size.
    const double lean = ContestFinance::overheads(*gm, rival);
    struct Case {
        double scale;
        double extra;
    };
    // Scale is free up to the cash plus the allowance. With a cash of 200, a scale of 1200 +
    // allowance is 1000 too large and costs 1000 times OVERHEAD_SCALE_SHARE, while 200 + allowance
    // sits on the edge and costs nothing.
    for (const Case c : {Case{200, 0}, Case{200 + allowance, 0}, Case{1200 + allowance, 1000},
                         Case{5200 + allowance, 5000}}) {
        account.scale = c.scale;
        EXPECT_NEAR(ContestFinance::overheads(*gm, rival) - lean, ContestFinance::OVERHEAD_SCALE_SHARE * c.extra, 1e-9)
            << c.scale;
    }
    // So the same cash lasts fewer weeks for a studio that was once far larger.
    account.scale = 0;
    const int leanWeeks = ContestFinance::weeksOfCash(*gm, rival);
    // With a cash of 200 this is 2800 beyond what is free, so each week costs more than in the
    // lean case.
    account.scale = 3000 + allowance;
    EXPECT_LT(ContestFinance::weeksOfCash(*gm, rival), leanWeeks);

    // The scale follows the cash up at once and lets it down only slowly.
    account.scale = 0;
    ContestFinance::weekly(*gm);
    EXPECT_DOUBLE_EQ(account.scale, rival.cash);
    const double grown = rival.cash + 1000;
    account.scale = grown;
    // The cash now lies far below the faded scale, so the fade decides the result: one week
    // multiplies the scale by 1 - SCALE_FADE instead of dropping it to the cash.
    rival.setCash(100);
    ContestFinance::weekly(*gm);
    EXPECT_NEAR(account.scale, grown * (1 - ContestFinance::SCALE_FADE), 1e-9);
}

TEST_F(ContestWorldTest, BorrowAndRepayRefuseWhatTheyCannotDo) {
    auto classic = reopen();
    found(*classic, Founding::Rules::Classic, 3);
    EXPECT_EQ(Borrow(5).check(*classic), Borrow::Refusal::NotContest);
    EXPECT_EQ(Repay(5).check(*classic), Repay::Refusal::NotContest);

    found(*gm, Founding::Rules::Contest, 3);
    Studio& player = *gm->gameInfo.studio;
    // Taken before any borrowing, when the headroom is still the whole credit line.
    const double line = ContestFinance::headroom(*gm, player);
    EXPECT_EQ(Borrow(0).check(*gm), Borrow::Refusal::NotPositive);
    EXPECT_EQ(Borrow(line + 1).check(*gm), Borrow::Refusal::OverCreditLine);
    // Nothing is owed yet, so even the smallest repayment is more than the debt.
    EXPECT_EQ(Repay(1).check(*gm), Repay::Refusal::MoreThanDebt);

    const double cash = player.cash;
    // The limit is inclusive: the exact headroom may be borrowed, and after that not even 1 more.
    ASSERT_EQ(Borrow(line).check(*gm), Borrow::Refusal::None);
    Borrow(line).apply(*gm);
    EXPECT_DOUBLE_EQ(player.cash, cash + line);
    EXPECT_DOUBLE_EQ(gm->contest.debt(player.studioID), line);
    EXPECT_EQ(Borrow(1).check(*gm), Borrow::Refusal::OverCreditLine);

    player.setCash(2);
    // The whole line is still owed, so it is the cash of 2 that stops a repayment of 3.
    EXPECT_EQ(Repay(3).check(*gm), Repay::Refusal::NotEnoughCash);
    EXPECT_EQ(Repay(-1).check(*gm), Repay::Refusal::NotPositive);
    // Spends the cash to the last unit, which is allowed, and lowers the debt by the same amount.
    Repay(2).apply(*gm);
    EXPECT_DOUBLE_EQ(player.cash, 0);
    EXPECT_DOUBLE_EQ(gm->contest.debt(player.studioID), line - 2);
}

TEST_F(ContestWorldTest, TheLedgerIsSavedBesideAContestSaveOnly) {
    found(*gm, Founding::Rules::Contest, 9);
    play(*gm, 30);
    // More decimals than the thousandths used for money elsewhere, so the equality below fails if
    // the file rounds a debt.
    gm->contest.accounts[gm->gameInfo.studio->studioID].debt = 12.345678901;
    ASSERT_TRUE(gm->saveManager.saveFile());
    const ContestLedger saved = gm->contest;
    // A second manager starts without this game, so the ledger it shows must have come from the
    // files.
    auto loaded = reopen();
    ASSERT_TRUE(loaded->saveManager.loadSave("Trial"));
    EXPECT_EQ(loaded->founding.rules, Founding::Rules::Contest);
    EXPECT_EQ(loaded->contest, saved);

    auto classic = reopen();
    found(*classic, Founding::Rules::Classic, 9);
    classic->gameInfo.setSaveName("Plain");
    ASSERT_TRUE(classic->saveManager.saveFile());
    EXPECT_FALSE(std::filesystem::exists(data / "SAVE_Plain" / std::string(ContestLedger::FILE)));
}

TEST(ContestLedgerTest, ReadsBackWhatItWritesAndRefusesDamagedFiles) {
    ContestLedger ledger;
    // One third has no finite decimal form, so it reads back equal only if the text carries enough
    // digits for a double.
    ledger.accounts["abc"] = {1.0 / 3, 1e-7, 812.25};
    ledger.accounts["PLAYER"] = {0, 250.5, 0};
    ledger.recentReleases[4] = 2.75;
    ledger.closures.push_back({300, "abc", "xyz123"});
    ledger.playerBankruptWeek = 512;
    const std::optional<ContestLedger> read = ContestLedger::parse(ledger.text());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, ledger);
    // A line with an unknown key is passed over, while one bad value under a known key makes the
    // whole text fail, as the list below shows.
    EXPECT_TRUE(ContestLedger::parse("unknown=1,2\n"));
    // A ledger from before studios kept a scale reads with none.
    const std::optional<ContestLedger> old = ContestLedger::parse("account=abc,4,9\n");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->accounts.at("abc"), (ContestLedger::Account{4, 9, 0}));
    // The cases cover too few and too many fields, an empty id, text in place of a number, values
    // that are not finite, genre indexes outside the range on both sides, and a line without an
    // equals sign.
    for (const char* bad : {"account=abc,1", "account=,1,2", "account=abc,x,2", "account=abc,nan,2", "account=abc,1,2,x",
                            "account=abc,1,2,inf", "account=abc,1,2,3,4", "genre=16,1",
                            "genre=-1,1", "closed=week,abc,", "bankrupt=", "no equals sign"}) {
        EXPECT_FALSE(ContestLedger::parse(bad)) << bad;
    }
}

TEST(ContestBoxOfficeTest, MarketingReturnsFallAndQualityCounts) {
    // Each further campaign of the same reach adds less awareness than the one before.
    double previous = 1;
    // Ten steps of equal reach, from 0 to 60. The starting value of 1 only bounds the first gain;
    // after that each gain is held against the one before.
    for (double reach = 0; reach < 60; reach += 6) {
        const double added = ContestBoxOffice::awareness(reach + 6) - ContestBoxOffice::awareness(reach);
        EXPECT_LT(added, previous) << reach;
        previous = added;
    }
    EXPECT_DOUBLE_EQ(ContestBoxOffice::awareness(0), ContestBoxOffice::BASE_AWARENESS);
    // Below an average film's reviews the gross falls under an average film's, above it rises.
    EXPECT_LT(ContestBoxOffice::reviewFactor(30), 1);
    // A review score of 60 is the neutral point, where the factor neither raises nor lowers the
    // gross.
    EXPECT_DOUBLE_EQ(ContestBoxOffice::reviewFactor(60), 1);
    EXPECT_GT(ContestBoxOffice::reviewFactor(80), 1.15);
    // Word of mouth grows week by week for a great film and never for a poor one.
    EXPECT_DOUBLE_EQ(ContestBoxOffice::wordOfMouth(0.2, 50, 4), 1);
    EXPECT_GT(ContestBoxOffice::wordOfMouth(0.2, 95, 2), ContestBoxOffice::wordOfMouth(0.2, 95, 1));
    // In week 0 even a great film has a factor of 1, because nobody has yet seen it to talk about
    // it.
    EXPECT_DOUBLE_EQ(ContestBoxOffice::wordOfMouth(0.2, 95, 0), 1);
    // Every genre has a story arc that suits it better than another.
    for (int g = 0; g < MovieGenre::COUNT; ++g) {
        // The starting values lie outside the factors expected, so the first arc replaces both.
        // The ratio below then asks for a lead of at least 5 percent of the best arc over the
        // worst.
        double best = 0, worst = 2;
        for (int a = 0; a < MovieArc::COUNT; ++a) {
            const double f = ContestBoxOffice::arcFactor(static_cast<MovieGenre::Genre>(g), static_cast<MovieArc::Arc>(a));
            best = std::max(best, f);
            worst = std::min(worst, f);
        }
        EXPECT_GE(best / worst, 1.05) << g;
    }
}

TEST(ContestGrossTest, CausesAddUpAndAnAverageFilmIsAllBaseline) {
    ContestGross average;
    average.week = 100;
    // With awareness and competition at their neutral values and the other factors left at their
    // defaults, no cause has anything to add or take away.
    average.awareness = ContestGross::NEUTRAL_AWARENESS;
    average.competition = ContestGross::NEUTRAL_COMPETITION;
    // explain() is given a gross already rounded to thousandths, so its whole-number parts can add
    // up to it exactly.
    const double gross = std::round(average.gross() * 1000) / 1000;
    const GrossCauses causes = average.explain(gross);
    EXPECT_EQ(causes.total(), std::llround(gross * 1000));
    EXPECT_NEAR(GrossCauses::money(causes.baseline), gross, 0.002);

    // Five factors are moved off neutral. Those above it must show as gains and those below it,
    // competition and decay, as losses.
    ContestGross hit = average;
    hit.reviews = 1.6;
    hit.wordOfMouth = 1.4;
    hit.competition = 0.3;
    hit.ticketPrice = 1.8;
    hit.decay = 0.5;
    const double hitGross = std::round(hit.gross() * 1000) / 1000;
    const GrossCauses why = hit.explain(hitGross);
    EXPECT_EQ(why.total(), std::llround(hitGross * 1000));
    EXPECT_GT(why.amounts[GrossCauses::Reviews], 0);
    EXPECT_GT(why.amounts[GrossCauses::WordOfMouth], 0);
    EXPECT_GT(why.amounts[GrossCauses::TicketPrice], 0);
    EXPECT_LT(why.amounts[GrossCauses::Competition], 0);
    EXPECT_LT(why.amounts[GrossCauses::Decay], 0);
    // The stars factor was not changed, so its share is exactly 0 and no rounding remainder may
    // end up there.
    EXPECT_EQ(why.amounts[GrossCauses::Stars], 0);
}

}  // namespace
}  // namespace backlot::test
