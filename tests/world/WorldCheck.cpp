/*
 * Looks for contradictions in a whole world and returns each one as a readable line, so an empty
 * result means the check passed. References, money, gross causes and awards are checked by walking
 * the registries. Derived lists are checked by taking a snapshot, clearing them, letting the save
 * manager rebuild them and comparing the two. That last check changes the world it is given, so
 * callers that need the live lists afterwards should run it last.
 */
#include "WorldCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "movies/MovieStage.h"
#include "simulation/LoadedCauses.h"
#include "studios/Studio.h"

namespace backlot::test {
namespace {

using Lists = std::map<std::string, std::vector<std::string>>;

// The list is taken by value, so sorting does not disturb the order of the studio's or person's
// own list.
std::vector<std::string> sorted(std::vector<std::string> list) {
    std::sort(list.begin(), list.end());
    return list;
}

// Every derived list keyed by owner kind, owner id and list name, each sorted.
Lists snapshot(GameManager& gm) {
    Lists lists;
    for (const auto& [id, studio] : gm.studioManager.studios) {
        lists["studio " + id + " movies"] = sorted(studio->movies);
        lists["studio " + id + " open movies"] = sorted(studio->openMovies);
        lists["studio " + id + " franchises"] = sorted(studio->franchises);
        lists["studio " + id + " awards"] = sorted(studio->awards);
    }
    for (const auto* map : {&gm.personManager.actors, &gm.personManager.directors, &gm.personManager.writers}) {
        for (const auto& [id, person] : *map) {
            lists["person " + id + " movies"] = sorted(person->movies);
            lists["person " + id + " awards"] = sorted(person->awards);
        }
    }
    for (const auto& [id, movie] : gm.movieManager.allMovies) lists["movie " + id + " awards"] = sorted(movie->awards);
    for (const auto& [id, franchise] : gm.franchiseManager.franchises) {
        lists["franchise " + id + " movies"] = sorted(franchise->movies);
        lists["franchise " + id + " awards"] = sorted(franchise->awards);
    }
    return lists;
}

// Empties what snapshot reads, so the rebuild starts from nothing. A list added to one of the two
// functions belongs in the other as well: if it is not cleared here, live entries can pass for
// rebuilt ones.
void clearDerived(GameManager& gm) {
    for (auto& [id, studio] : gm.studioManager.studios) {
        studio->clearMovies();
        studio->franchises.clear();
        studio->awards.clear();
    }
    for (auto* map : {&gm.personManager.actors, &gm.personManager.directors, &gm.personManager.writers}) {
        for (auto& [id, person] : *map) {
            person->clearMovies();
            person->awards.clear();
        }
    }
    for (auto& [id, movie] : gm.movieManager.allMovies) movie->awards.clear();
    for (auto& [id, franchise] : gm.franchiseManager.franchises) {
        franchise->movies.clear();
        franchise->awards.clear();
    }
}

}  // namespace

std::vector<std::string> WorldCheck::unresolvedIds(GameManager& gm) {
    std::vector<std::string> problems;
    auto person = [&](const std::optional<Contract>& contract, auto* map, const std::string& movieID, const char* job) {
        // A role without a contract, or with an empty person id, is still open and not a problem.
        // Only an id that is missing from the map for that very job is reported, so a director's
        // id in a writer's contract fails.
        if (contract && !contract->personID.empty() && !map->contains(contract->personID))
            problems.push_back(fmt::format("movie {}: {} {} unknown", movieID, job, contract->personID));
    };
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        if (gm.studioManager.getStudio(movie->studioID) == nullptr)
            problems.push_back(fmt::format("movie {}: studio {} unknown", id, movie->studioID));
        if (!movie->franchiseID.empty() && gm.franchiseManager.getFranchise(movie->franchiseID) == nullptr)
            problems.push_back(fmt::format("movie {}: franchise {} unknown", id, movie->franchiseID));
        person(movie->writer, &gm.personManager.writers, id, "writer");
        person(movie->director, &gm.personManager.directors, id, "director");
        for (const Cast& cast : movie->cast) person(cast.contract, &gm.personManager.actors, id, "actor");
        const bool active = gm.movieManager.activeMovies.contains(id);
        // The active set must hold exactly the films that are not done: a finished film still in
        // it and an unfinished one left out are both reported.
        if (active != (movie->stage != MovieStage::Stage::Done))
            problems.push_back(fmt::format("movie {}: active {} in stage {}", id, active, static_cast<int>(movie->stage)));
    }
    // The loop above visits known films only, so an active id with no film behind it has to be
    // looked for from this side.
    for (const std::string& id : gm.movieManager.activeMovies)
        if (gm.movieManager.getMovie(id) == nullptr) problems.push_back("active movie " + id + " unknown");
    for (const auto& [id, award] : gm.awardManager.awardWinners) {
        if (gm.movieManager.getMovie(award->movieID) == nullptr)
            problems.push_back(fmt::format("award {}: movie {} unknown", id, award->movieID));
        // An award always needs a film, but a person only if it names one.
        if (!award->personID.empty() && gm.personManager.getPerson(award->personID) == nullptr)
            problems.push_back(fmt::format("award {}: person {} unknown", id, award->personID));
    }
    for (const auto& [id, franchise] : gm.franchiseManager.franchises)
        if (gm.studioManager.getStudio(franchise->studioID) == nullptr)
            problems.push_back(fmt::format("franchise {}: studio {} unknown", id, franchise->studioID));
    // Compares the objects, not just the ids, to catch a player's studio that is a copy. Without a
    // player's studio, as after loading the default data alone, there is nothing to check.
    if (gm.gameInfo.studio != nullptr && gm.studioManager.getStudio(gm.gameInfo.studio->studioID) != gm.gameInfo.studio)
        problems.push_back("the player's studio is not the registry's");
    return problems;
}

std::vector<std::string> WorldCheck::derivedListsDiffer(GameManager& gm) {
    std::vector<std::string> problems;
    // Sums over the open movies must visit them in the order of the studio's whole list.
    for (const auto& [id, studio] : gm.studioManager.studios) {
        // This comes before the snapshot, which sorts the lists and would hide their order. The
        // search resumes after the last match: with movies A, B, C, D the open list B, D passes,
        // while D, B fails because nothing is left to search after D. A repeated open id fails the
        // same way.
        auto next = studio->movies.begin();
        for (const std::string& open : studio->openMovies) {
            next = std::find(next, studio->movies.end(), open);
            if (next == studio->movies.end()) {
                problems.push_back(fmt::format("studio {}: open movie {} out of the movies' order", id, open));
                break;
            }
            ++next;
        }
    }
    const Lists live = snapshot(gm);
    clearDerived(gm);
    gm.saveManager.updateMovies();
    gm.saveManager.updateFranchises();
    const Lists rebuilt = snapshot(gm);
    for (const auto& [key, list] : live) {
        const auto it = rebuilt.find(key);
        // The contents decide, while the message gives only sizes, so \"3 live, 3 rebuilt\" means
        // the same number of entries but different ids.
        if (it == rebuilt.end() || it->second != list)
            problems.push_back(fmt::format("{}: {} live, {} rebuilt", key, list.size(),
                                           it == rebuilt.end() ? 0 : it->second.size()));
    }
    return problems;
}

std::vector<std::string> WorldCheck::moneyProblems(GameManager& gm) {
    std::vector<std::string> problems;
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        // A finished film has exactly seven weekly grosses; films in other stages may have any
        // number, but their amounts are checked too.
        if (movie->stage == MovieStage::Stage::Done && movie->boxOffice.size() != 7)
            problems.push_back(fmt::format("movie {}: done with {} weekly grosses", id, movie->boxOffice.size()));
        for (const BoxOffice& week : movie->boxOffice)
            if (!std::isfinite(week.amount) || week.amount < 0)
                problems.push_back(fmt::format("movie {}: weekly gross {}", id, week.amount));
    }
    for (const auto& [id, studio] : gm.studioManager.studios)
        if (!std::isfinite(studio->cash)) problems.push_back(fmt::format("studio {}: cash {}", id, studio->cash));
    return problems;
}

std::vector<std::string> WorldCheck::causesProblems(GameManager& gm, int since) {
    std::vector<std::string> problems;
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        const std::vector<GrossCauses>& causes = LoadedCauses::of(gm.movieManager, *movie);
        // Walks grosses and causes side by side, which needs the causes in ascending week order.
        // For a release in week 50 with three grosses and causes for 50 and 52, week 51 is
        // reported as unexplained and 52 still finds its match.
        std::size_t next = 0;
        for (std::size_t w = 0; w < movie->boxOffice.size(); ++w) {
            const int week = movie->releaseWeek + static_cast<int>(w);
            // Causes older than the current week have no gross to belong to. A second entry for a
            // week already matched ends up here as well, one step later.
            while (next < causes.size() && causes[next].week < week)
                problems.push_back(fmt::format("movie {}: causes of week {} without a gross", id, causes[next++].week));
            const bool has = next < causes.size() && causes[next].week == week;
            if (!has) {
                // Weeks before since may lack causes, but if they have them, the sums must still
                // agree.
                if (week >= since) problems.push_back(fmt::format("movie {}: gross of week {} unexplained", id, week));
                continue;
            }
            // Causes are summed as whole thousandths of the gross's unit, so 12.345 becomes 12345.
            // Rounding matters: a product just below a whole number would lose one if it were cut
            // off.
            const std::int64_t gross = std::llround(movie->boxOffice[w].amount * 1000);
            if (causes[next].total() != gross)
                problems.push_back(fmt::format("movie {}: causes of week {} add up to {} of {}", id, week,
                                               causes[next].total(), gross));
            ++next;
        }
        // Whatever is left lies after the last gross; for a film without grosses that is every
        // cause.
        if (next < causes.size())
            problems.push_back(fmt::format("movie {}: {} causes past its grosses", id, causes.size() - next));
    }
    return problems;
}

std::vector<std::string> WorldCheck::awardProblems(GameManager& gm) {
    using Key = std::tuple<int, int, int>;  // show, year, category
    std::map<Key, int> nominees, winners;
    std::map<Key, std::set<std::string>> honoured;
    std::vector<std::string> problems;
    for (const auto& [id, award] : gm.awardManager.awardWinners) {
        const Key key{award->awardShowID, award->year, static_cast<int>(award->category)};
        ++nominees[key];
        if (award->status == AwardInfo::Status::Winner) ++winners[key];
        // The person is the one honoured if there is one, otherwise the film. Two actors of one
        // film may thus share a category, but one actor may not appear in it twice.
        const std::string who = award->personID.empty() ? award->movieID : award->personID;
        if (!honoured[key].insert(who).second)
            problems.push_back(fmt::format("show {} year {} category {}: {} twice", award->awardShowID, award->year,
                                           static_cast<int>(award->category), who));
    }
    for (const auto& [key, count] : nominees) {
        const auto [show, year, category] = key;
        // Winners count as nominees too, so the quota covers both: shows 1 and 2 allow three
        // entries per category and year, the others five.
        const int quota = (show == 1 || show == 2) ? 3 : 5;
        if (count > quota) problems.push_back(fmt::format("show {} year {} category {}: {} nominees", show, year, category, count));
        // A category without a winner is accepted. The lookup then adds a zero to winners, which
        // does not disturb the loop, as that runs over nominees.
        if (winners[key] > 1) problems.push_back(fmt::format("show {} year {} category {}: {} winners", show, year, category, winners[key]));
    }
    return problems;
}

}  // namespace backlot::test
