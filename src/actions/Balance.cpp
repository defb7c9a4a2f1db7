/*
 * Plays whole games on autoplay and grades how the film economy turned out. Balance::play founds a
 * studio, records opening prestige, franchises and genre trends, simulates week by week, and
 * condenses the end state into a World with one Film per finished release. Star power and trend
 * extremes are gathered inside the weekly loop, because the final state is not where they are read
 * from. Balance::figures then pools the Worlds of several seeds and checks each measurement
 * against a target range. The helpers in the unnamed namespace estimate what campaigns, reviews
 * and stars contributed.
 */
#include "actions/Balance.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "actions/FoundStudio.h"
#include "actions/MainSimulation.h"
#include "core/Founding.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "movies/ProfitAndLoss.h"
#include "rules/ContestBankruptcy.h"
#include "rules/ContestBoxOffice.h"
#include "rules/ContestFinance.h"
#include "rules/ContestGross.h"
#include "rules/RuleSet.h"
#include "simulation/TicketSalesSimulation.h"

namespace backlot {
namespace {

// Converts years to weeks, both for the length of a run and for the three-year window of the
// player's last release.
constexpr int WEEKS_PER_YEAR = 48;
// Smallest distance between a genre's lowest and highest trend that counts as a swing. The label
// in figures spells out 25+, so change both together.
constexpr double GENRE_SWING = 25;

// Reach of a film with no campaign at all: the three base parts added up. It is the zero point
// from which campaign reach is measured below.
double noCampaignReach() {
    const auto& base = MarketingManager::BASE_REACH;
    return base[0] + base[1] + base[2];
}

// The audience a film of that total reach draws, up to a constant, under each rule set: Classic counts
// reach in its market share and again in its audience; Contest through awareness.
double audienceOf(bool contest, double reach) {
    // Awareness takes only the reach beyond the campaign-free base, so the base is subtracted
    // first and a film without campaigns enters as 0.
    if (contest) return ContestBoxOffice::awareness(reach - noCampaignReach());
    // Reach counts twice, hence the square: going from 10 to 20 multiplies the audience by four.
    // Only ratios and comparisons of these values mean anything.
    return reach * reach;
}

// Compares what the dearest and the cheapest campaign of a film bring per dollar. With fewer than
// two campaigns there is nothing to compare and both per-dollar fields keep their defaults, so
// readers must check film.campaigns first, as figures does.
void campaignReturns(GameManager& gm, bool contest, const Movie& movie, Balance::Film& film) {
    std::vector<std::int32_t> bought(movie.marketing.begin(), movie.marketing.end());
    film.campaigns = static_cast<int>(bought.size());
    if (bought.size() < 2) return;
    const MarketingManager& m = gm.marketingManager;
    // The rival rules buy the most expensive campaign that fits first.
    std::stable_sort(bought.begin(), bought.end(),
                     [&m](std::int32_t a, std::int32_t b) { return m.getCost(a) > m.getCost(b); });
    // Reach that one campaign adds by itself: the reach of a set holding only that campaign, less
    // the campaign-free base.
    auto reachOf = [&m](std::int32_t campaign) {
        FlatSet<std::int32_t> one;
        one.insert(campaign);
        return m.getReach(one, 3) - noCampaignReach();
    };
    const double base = noCampaignReach();
    const double total = m.getReach(movie, 3);
    const double first = reachOf(bought.front()), last = reachOf(bought.back());
    // The first campaign is measured upwards from the bare base, the last one downwards from the
    // full total. In Classic, with base 10, a total of 40, and campaigns adding 20 and 10, the
    // gains are 900 - 100 = 800 and 1600 - 900 = 700, each then divided by its own cost.
    film.firstPerDollar = (audienceOf(contest, base + first) - audienceOf(contest, base)) / m.getCost(bought.front());
    film.lastPerDollar = (audienceOf(contest, total) - audienceOf(contest, total - last)) / m.getCost(bought.back());
}

// What the film's grosses would have been without its campaigns, week by week, under each rule set's
// own formula with everything else of the week kept.
double grossWithoutMarketing(bool contest, const Movie& movie) {
    const double base = noCampaignReach();
    double total = 0;
    for (const GrossBreakdown& b : movie.grossBreakdown) {
        if (contest) {
            // Weeks before the release count as week 0, and a negative review as 0, so word of
            // mouth never gets a value below zero.
            const int weeksOut = std::max(0, b.week - movie.releaseWeek);
            const int review = std::max(movie.review, 0);
            const double aware = ContestBoxOffice::awareness(b.reach - base);
            const double bare = ContestBoxOffice::awareness(0);
            // Only awareness and the word of mouth that depends on it change; the ratio of the
            // bare film to the real one is raised to the demand power because gross does not
            // follow demand in proportion unless that power is 1.
            const double ratio = (bare * ContestBoxOffice::wordOfMouth(bare, review, weeksOut)) /
                                 (aware * ContestBoxOffice::wordOfMouth(aware, review, weeksOut));
            total += b.gross * std::pow(ratio, ContestGross::DEMAND_POWER);
            continue;
        }
        // Classic rebuilds the market part by scaling it twice, for the smaller share and for the
        // smaller sum of terms. With reach 40, base 10, other terms 20, reachTotal 100,
        // marketShare 0.4 and marketGross 1,200,000, the share falls to 0.1 and the sum from 60 to
        // 30: 1,200,000 * 0.25 * 0.5 = 150,000.
        const double sum = b.reach + b.franchiseTerm + b.starTerm + b.reviewTerm;
        const double share = std::min(base / b.reachTotal, 0.6);
        // A zero share or sum would divide by zero, so such a week keeps only its floor.
        const double market = b.marketShare > 0 && sum > 0
                                  ? b.marketGross * (share / b.marketShare) * ((sum - b.reach + base) / sum)
                                  : 0;
        total += market + b.floor;
    }
    return total;
}

// True for the two ids that hold films without being competing studios here; play leaves them out
// of the prestige and cash comparisons.
bool pool(const std::string& id) { return id == StudioManager::SPEC_ID || id == StudioManager::FEST_ID; }

// How much +1 review point and +1 star power move the gross, each with the other held and with budget
// and marketing held too: a regression of log gross on review and star power pooled within the bands
// of budget and marketing (fifths of each), so each film is compared only with films of its own band.
struct Effects {
    // Change in the natural log of gross per single point, so figures must use exp to turn it into
    // a percentage. Both stay 0 and known stays false when no estimate was possible.
    double review = 0, stars = 0;
    bool known = false;
};
Effects bandedEffects(const std::vector<Balance::Film>& films) {
    // Films without gross are dropped because their logarithm does not exist.
    std::vector<const Balance::Film*> usable;
    for (const Balance::Film& f : films)
        if (f.gross > 0) usable.push_back(&f);
    Effects effects;
    // Below 50 films no estimate is made; the limit also guarantees that the cut positions below
    // exist.
    if (usable.size() < 50) return effects;
    auto cutsOf = [&usable](double Balance::Film::*field) {
        std::vector<double> values;
        for (const Balance::Film* f : usable) values.push_back(f->*field);
        std::sort(values.begin(), values.end());
        std::vector<double> cuts;
        // Four cuts make five bands. With 50 sorted values they are the ones at positions 10, 20,
        // 30 and 40.
        for (std::size_t q = 1; q < 5; ++q) cuts.push_back(values[values.size() * q / 5]);
        return cuts;
    };
    const auto budgetCuts = cutsOf(&Balance::Film::budget);
    const auto marketingCuts = cutsOf(&Balance::Film::marketing);
    auto band = [](const std::vector<double>& cuts, double v) {
        // Gives 0 to 4. A value equal to a cut belongs to the band above it: with cuts 10, 20, 30,
        // 40 the value 20 lands in band 2.
        return static_cast<int>(std::upper_bound(cuts.begin(), cuts.end(), v) - cuts.begin());
    };
    std::map<int, std::vector<const Balance::Film*>> groups;
    // The marketing band is at most 4, so multiplying the budget band by 8 keeps the keys
    // distinct: budget band 2 and marketing band 3 give 19.
    for (const Balance::Film* f : usable) groups[band(budgetCuts, f->budget) * 8 + band(marketingCuts, f->marketing)].push_back(f);
    double s11 = 0, s12 = 0, s22 = 0, s1y = 0, s2y = 0;
    for (const auto& [key, group] : groups) {
        // Subtracting each group's own means removes the level of its band, leaving only
        // differences between films of similar budget and marketing. A group of one film adds
        // nothing to the sums.
        double m1 = 0, m2 = 0, my = 0;
        for (const Balance::Film* f : group) {
            m1 += f->review;
            m2 += f->stars;
            my += std::log(f->gross);
        }
        const auto n = static_cast<double>(group.size());
        m1 /= n;
        m2 /= n;
        my /= n;
        for (const Balance::Film* f : group) {
            const double x1 = f->review - m1, x2 = f->stars - m2, y = std::log(f->gross) - my;
            s11 += x1 * x1;
            s12 += x1 * x2;
            s22 += x2 * x2;
            s1y += x1 * y;
            s2y += x2 * y;
        }
    }
    const double det = s11 * s22 - s12 * s12;
    // The determinant is zero when review or star power does not vary within the bands, or when
    // the two move in lockstep; their effects cannot then be told apart. The negated test also
    // catches NaN.
    if (!(det > 0)) return effects;
    // Solves the two normal equations of the least-squares fit by Cramer's rule.
    effects.review = (s22 * s1y - s12 * s2y) / det;
    effects.stars = (s11 * s2y - s12 * s1y) / det;
    effects.known = true;
    return effects;
}

}  // namespace

// Runs one seeded game from founding to the last week and measures it. The opening snapshots must
// be taken after the studio is built and before the first simulated week, since the results are
// differences against them.
Balance::World Balance::play(Founding::Rules rules, std::uint64_t seed, int years, const std::string& dataPath) {
    MemoryPreferences prefs;
    GameManager gm(prefs, dataPath);
    gm.start();
    Rand::seed(seed);
    // The founding rules and seed are set before the defaults are initialised and the studio is
    // built, so both steps work with them in place.
    gm.founding = Founding{.rules = rules, .worldSeed = seed};
    gm.defaultManager.initializeDefaults();
    StudioLogo logo;
    logo.setName("Balance");
    FoundStudio::build(gm, logo, Founding::STARTING_CASH_OPTIONS[Founding::DEFAULT_CASH_INDEX], "Balance");
    gm.defaultManager.clearDefaults();
    gm.gameInfo.autoplay = true;
    const bool contest = RuleSet::contest(gm);

    std::map<std::string, int> openingPrestige;
    for (const auto& [id, studio] : gm.studioManager.studios)
        if (!pool(id) && !gm.gameInfo.isPlayerStudio(id)) openingPrestige[id] = studio->prestige;
    std::set<std::string> openingFranchises;
    for (const auto& [id, franchise] : gm.franchiseManager.franchises) openingFranchises.insert(id);
    // Both extremes start at the opening trend, so a genre that never moves ends with a swing of
    // 0.
    std::array<double, MovieGenre::COUNT> low{}, high{};
    for (int g = 0; g < MovieGenre::COUNT; ++g) low[g] = high[g] = gm.gameInfo.genrePopularity.getTrend(g);
    std::unordered_map<std::string, int> starsAtRelease;
    const int startWeek = gm.gameInfo.week;
    int lastPlayerRelease = -1;
    bool playerBankrupt = false;

    for (int w = 0; w < years * WEEKS_PER_YEAR; ++w) {
        MainSimulation::simulateWeek(gm);
        if (gm.contest.playerBankruptWeek) {
            playerBankrupt = true;
            // The player's bankruptcy is remembered in a local flag and the player retired, so
            // that the remaining weeks can still be played for the rivals.
            ContestBankruptcy::retirePlayer(gm);
        }
        // The week that simulateWeek has just played lies one behind the current week.
        const int released = gm.gameInfo.week - 1;
        for (const std::string& id : gm.movieManager.activeMovies)
            if (const Movie* movie = gm.movieManager.getMovie(id); movie != nullptr && movie->releaseWeek == released) {
                // Star power is taken in the week of release, since a value worked out at the end
                // would rest on the state of the game years later.
                starsAtRelease[id] = TicketSalesSimulation::getStarPower(gm, *movie);
                if (gm.gameInfo.isPlayerStudio(movie->studioID)) lastPlayerRelease = released;
            }
        for (int g = 0; g < MovieGenre::COUNT; ++g) {
            low[g] = std::min(low[g], gm.gameInfo.genrePopularity.getTrend(g));
            high[g] = std::max(high[g], gm.gameInfo.genrePopularity.getTrend(g));
        }
    }

    World world;
    world.seed = seed;
    world.years = years;
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        // Keeps finished runs only: films released before play began, without box office or still
        // active would distort the profit figures.
        if (movie->stage != MovieStage::Stage::Done || movie->releaseWeek < startWeek || movie->boxOffice.empty() ||
            gm.movieManager.activeMovies.contains(id))
            continue;
        const ProfitAndLoss pl = ProfitAndLoss::of(gm, *movie);
        Film film;
        // Counts from 1, so a release in the calendar year of the start is year 1, which figures
        // leaves out of the yearly loss shares.
        film.year = Helper::getYear(movie->releaseWeek) - Helper::getYear(startWeek) + 1;
        film.budget = pl.budget;
        film.marketing = pl.marketing;
        film.gross = movie->totalBoxOffice();
        film.net = pl.net;
        film.review = movie->review;
        const auto stars = starsAtRelease.find(id);
        film.stars = stars == starsAtRelease.end() ? 0 : stars->second;
        film.genre = static_cast<int>(movie->genre);
        film.arc = static_cast<int>(movie->arc);
        campaignReturns(gm, contest, *movie, film);
        // The studio's part of a gross is the same share whatever the gross.
        const double part = film.gross > 0 ? pl.studioShare / film.gross : 0;
        // The marketing cost is left out along with its effect. If the studio kept 50 of a gross
        // of 100, part is 0.5; a bare gross of 60 and a budget of 20 then give 30 - 20 = 10.
        film.netWithoutMarketing = part * grossWithoutMarketing(contest, *movie) - pl.budget;
        world.films.push_back(film);
    }
    world.playerTrading = !playerBankrupt && lastPlayerRelease >= gm.gameInfo.week - 3 * WEEKS_PER_YEAR;
    // Takes the player's own closure out of the count, leaving the rivals.
    world.bankruptcies = static_cast<int>(gm.contest.closures.size()) - (playerBankrupt ? 1 : 0);

    std::vector<std::pair<double, std::string>> cash;
    for (const auto& [id, studio] : gm.studioManager.studios)
        if (!pool(id) && RuleSet::trades(gm, id)) cash.emplace_back(studio->cash, id);
    // Richest first; both the median and the five richest below rely on this order.
    std::sort(cash.begin(), cash.end(), std::greater<>());
    if (!cash.empty()) {
        // With an even number of studios this takes the poorer of the middle two: of 10 studios,
        // the sixth richest. A median of zero or less yields 1e9, which fails the limit of 20 in
        // figures.
        const double median = cash[cash.size() / 2].first;
        world.richestToMedian = median > 0 ? cash.front().first / median : 1e9;
    }
    std::set<std::string> richest;
    for (std::size_t i = 0; i < std::min<std::size_t>(5, cash.size()); ++i) richest.insert(cash[i].second);
    std::set<std::string> pictureStudios;
    int mainWins = 0, richWins = 0;
    for (const auto& [id, award] : gm.awardManager.awardWinners) {
        if (award->awardShowID != 0 || award->status != AwardInfo::Status::Winner) continue;
        const Movie* movie = gm.movieManager.getMovie(award->movieID);
        if (movie == nullptr || movie->releaseWeek < startWeek) continue;
        ++mainWins;
        // Wealth is judged by cash at the end of play, not at the time of the win.
        richWins += richest.contains(movie->studioID) ? 1 : 0;
        if (award->category == AwardInfo::Category::Picture) pictureStudios.insert(movie->studioID);
    }
    world.bestPictureStudios = static_cast<int>(pictureStudios.size());
    world.fiveRichestMainShare = mainWins == 0 ? 0 : static_cast<double>(richWins) / mainWins;
    for (const auto& [id, prestige] : openingPrestige)
        if (const Studio* studio = gm.studioManager.getStudio(id); studio != nullptr && studio->prestige != prestige)
            ++world.rivalPrestigeChanged;
    for (int g = 0; g < MovieGenre::COUNT; ++g) world.genresSwinging += high[g] - low[g] >= GENRE_SWING ? 1 : 0;
    int sequels = 0, later = 0;
    for (const auto& [id, franchise] : gm.franchiseManager.franchises) {
        // A franchise needs two films to count as having a sequel; those not present at the
        // opening were founded during play.
        if (franchise->movies.size() < 2) continue;
        ++sequels;
        later += openingFranchises.contains(id) ? 0 : 1;
    }
    world.laterSequelShare = sequels == 0 ? 0 : static_cast<double>(later) / sequels;
    return world;
}

// Pools the films of all worlds for the film measurements, but judges most world measurements by
// the seed that does worst, so one bad seed is enough to miss such a target.
std::vector<Balance::Figure> Balance::figures(const std::vector<World>& worlds) {
    std::vector<Figure> out;
    auto add = [&out](std::string name, double value, std::string target, bool met, bool known = true) {
        // A figure without data is never reported as met, whatever the caller's test said.
        out.push_back({std::move(name), value, std::move(target), known, known && met});
    };
    std::vector<Film> films;
    int years = 0;
    for (const World& w : worlds) {
        films.insert(films.end(), w.films.begin(), w.films.end());
        years = std::max(years, w.years);
    }
    auto losingShare = [](auto begin, auto end, auto keep) {
        int n = 0, losing = 0;
        for (auto it = begin; it != end; ++it)
            if (keep(*it)) {
                ++n;
                // Breaking even exactly is not a loss.
                losing += it->net < 0 ? 1 : 0;
            }
        return std::pair{n, n == 0 ? 0.0 : static_cast<double>(losing) / n};
    };

    // Starting values lie at the opposite ends of the range, so the first year with films replaces
    // both. Testing the lowest and the highest share against the same range holds every such year
    // to it.
    double lowest = 1, highest = 0;
    bool anyYear = false;
    for (int y = 2; y <= years; ++y) {
        const auto [n, share] = losingShare(films.begin(), films.end(), [y](const Film& f) { return f.year == y; });
        if (n == 0) continue;
        anyYear = true;
        lowest = std::min(lowest, share);
        highest = std::max(highest, share);
    }
    add("films losing money, lowest year 2+", lowest, "30 % to 50 %", lowest >= 0.3 && lowest <= 0.5, anyYear);
    add("films losing money, highest year 2+", highest, "30 % to 50 %", highest >= 0.3 && highest <= 0.5, anyYear);

    const Effects effects = bandedEffects(films);
    // Turns the per-point log effects into relative gains: 0.007 a review point gives exp(0.14) -
    // 1, about 15 %.
    const double reviews = std::exp(20 * effects.review) - 1, stars = std::exp(60 * effects.stars) - 1;
    add("+20 review points, box office (same budget and marketing band)", reviews, "at least +15 %", reviews >= 0.15,
        effects.known);
    add("+60 star power, box office (same budget and marketing band)", stars, "at least +10 %", stars >= 0.10,
        effects.known);
    {
        int n = 0, back = 0;
        for (const Film& f : films)
            if (f.review >= 90) {
                ++n;
                back += f.netWithoutMarketing >= 0 ? 1 : 0;
            }
        add(fmt::format("reviewed 90+, had it no marketing, earns back its budget (of {})", n),
            n == 0 ? 0.0 : static_cast<double>(back) / n, "at least 40 %", n > 0 && back >= 0.4 * n, n > 0);
    }
    {
        int n = 0, falling = 0;
        for (const Film& f : films)
            if (f.campaigns >= 2) {
                ++n;
                falling += f.lastPerDollar < f.firstPerDollar ? 1 : 0;
            }
        const double share = n == 0 ? 0.0 : static_cast<double>(falling) / n;
        add("last campaign adds less audience per dollar than the first", share, "all films (100 %)", share >= 0.999, n > 0);
    }
    {
        std::vector<double> spend;
        for (const Film& f : films) spend.push_back(f.marketing);
        std::sort(spend.begin(), spend.end());
        // Start of the top tenth: with 50 films, position 45 of the ascending list, so five films
        // and any tied with the cut. When most films have no marketing the cut is 0, and the extra
        // test below keeps the unmarketed ones out.
        const double cut = spend.empty() ? 0 : spend[spend.size() * 9 / 10];
        const auto [n, share] =
            losingShare(films.begin(), films.end(), [cut](const Film& f) { return f.marketing >= cut && f.marketing > 0; });
        add("most-marketed 10 %, losing money", share, "at least 15 %", share >= 0.15, n > 0);
    }
    const auto count = [&worlds](auto test) {
        return static_cast<double>(std::count_if(worlds.begin(), worlds.end(), test));
    };
    const double n = static_cast<double>(worlds.size());
    const double trading = count([](const World& w) { return w.playerTrading; });
    add(fmt::format("player still trading after {} years (seeds of {})", years, worlds.size()), trading,
        "at least 8 of 10", trading >= 0.8 * n);
    double bankruptcies = 0;
    for (const World& w : worlds) bankruptcies += w.bankruptcies;
    // Average over seeds and years: 100 bankruptcies in 10 seeds of 20 years give 0.5. It divides
    // by the longest run, so the worlds should all cover the same number of years.
    const double perYear = years == 0 || worlds.empty() ? 0 : bankruptcies / (n * years);
    add("rival bankruptcies a year", perYear, "0.2 to 1.5", perYear >= 0.2 && perYear <= 1.5);
    // Minimums start high and maximums at 0, so that the first world sets them; lowestLater starts
    // at 1 because a share cannot exceed it.
    double worstRatio = 0, fewestPictures = 1e9, highestShare = 0, fewestPrestige = 1e9, fewestGenres = 1e9,
           lowestLater = 1;
    for (const World& w : worlds) {
        worstRatio = std::max(worstRatio, w.richestToMedian);
        fewestPictures = std::min(fewestPictures, static_cast<double>(w.bestPictureStudios));
        highestShare = std::max(highestShare, w.fiveRichestMainShare);
        fewestPrestige = std::min(fewestPrestige, static_cast<double>(w.rivalPrestigeChanged));
        fewestGenres = std::min(fewestGenres, static_cast<double>(w.genresSwinging));
        lowestLater = std::min(lowestLater, w.laterSequelShare);
    }
    add("richest over median studio cash, last year (worst seed)", worstRatio, "at most 20", worstRatio <= 20);
    add("studios winning Best Picture (fewest in a seed)", fewestPictures, "at least 6", fewestPictures >= 6);
    add("five richest, share of main-show wins (worst seed)", highestShare, "at most 60 %", highestShare <= 0.6);
    add("rivals whose prestige changed (fewest in a seed)", fewestPrestige, "at least 10 of 15", fewestPrestige >= 10);
    add("genres swinging 25+ points (fewest in a seed)", fewestGenres, "at least 8 of 16", fewestGenres >= 8);
    add("franchises with a sequel founded during play (lowest seed)", lowestLater, "at least 30 %", lowestLater >= 0.3);
    {
        // Per genre: mean gross of each arc with enough films; the smallest best-over-worst gap of the
        // genres with at least two such arcs.
        std::map<std::pair<int, int>, std::pair<double, int>> sums;
        for (const Film& f : films) {
            // Bound by reference, so the sum and the count are updated inside the map; a new genre
            // and arc pair starts at zero.
            auto& [sum, k] = sums[{f.genre, f.arc}];
            sum += f.gross;
            ++k;
        }
        double smallest = 1e9;
        bool any = false;
        for (int g = 0; g < MovieGenre::COUNT; ++g) {
            double best = 0, worst = 1e300;
            int arcs = 0;
            for (int a = 0; a < MovieArc::COUNT; ++a) {
                const auto it = sums.find({g, a});
                // An arc with fewer than 20 films is ignored, since a few hits or flops would
                // decide its mean.
                if (it == sums.end() || it->second.second < 20) continue;
                const double mean = it->second.first / it->second.second;
                best = std::max(best, mean);
                worst = std::min(worst, mean);
                ++arcs;
            }
            if (arcs < 2 || worst <= 0) continue;
            any = true;
            // Mean grosses of 60 and 50 for the best and worst arc give a gap of 0.2; the genre
            // with the smallest gap decides the figure.
            smallest = std::min(smallest, best / worst - 1);
        }
        add("best over worst story arc, box office (smallest genre)", any ? smallest : 0, "at least 5 %",
            smallest >= 0.05, any);
    }
    return out;
}

}  // namespace backlot
