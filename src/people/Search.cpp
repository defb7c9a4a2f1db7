#include "people/Search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "people/ContractSimulation.h"
#include "people/Person.h"

namespace backlot {
namespace {

// Letters are compared without regard to case in every locale: only A to Z fold.
char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerCase(std::string text) {
    for (char& c : text) c = fold(c);
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

// Three-way comparison of plain values: negative, 0 or positive.
template <typename T>
int compareValues(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A record's name read in place: a movie's title, or a person's first and last name joined by a blank
// as getName() spells it, without building the string on every comparison.
struct NameView {
    std::string_view head;
    std::string_view tail;
    bool joined = false;

    std::size_t size() const { return head.size() + (joined ? 1 + tail.size() : 0); }
    char operator[](std::size_t i) const {
        if (i < head.size()) return head[i];
        return i == head.size() ? ' ' : tail[i - head.size() - 1];
    }
};

NameView nameOf(const Search::SearchPerson& record) {
    return {record.person->firstName, record.person->lastName, true};
}
NameView nameOf(const Search::SearchMovie& record) { return {record.movie->getName(), {}, false}; }

// The first eight case-folded characters as one number, so that most name comparisons are a single
// integer comparison; names that agree on it are compared in full.
std::uint64_t namePrefix(const NameView& name) {
    std::uint64_t prefix = 0;
    const std::size_t size = name.size();
    for (std::size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < size ? static_cast<unsigned char>(fold(name[i])) : 0u);
    return prefix;
}

// Alphabetical order ignoring case; with `byCase`, names that differ in case alone are then told
// apart at the first letter that differs, the lower-case letter first.
int compareNames(const NameView& a, const NameView& b, bool byCase) {
    const std::size_t length = std::min(a.size(), b.size());
    int caseOrder = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char ca = a[i];
        const char cb = b[i];
        const auto fa = static_cast<unsigned char>(fold(ca));
        const auto fb = static_cast<unsigned char>(fold(cb));
        if (fa != fb) return fa < fb ? -1 : 1;
        if (caseOrder == 0 && ca != cb) caseOrder = ca >= 'a' && ca <= 'z' ? -1 : 1;
    }
    if (const int bySize = compareValues(a.size(), b.size()); bySize != 0) return bySize;
    return byCase ? caseOrder : 0;
}

// A result with its name prefix, as sorted.
template <typename Record>
struct Sortable {
    Record record;
    std::uint64_t prefix;
};

// As a sort key names ignore case; case is only the last of the tie-breaks.
template <typename Record>
int compareNames(const Sortable<Record>& a, const Sortable<Record>& b, bool byCase) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
    return compareNames(nameOf(a.record), nameOf(b.record), byCase);
}

int compareKey(const Sortable<Search::SearchPerson>& a, const Sortable<Search::SearchPerson>& b, int sortType) {
    switch (sortType) {
        case 0: return compareNames(a, b, false);
        case 1: return compareValues(a.record.overall, b.record.overall);
        case 2: return compareValues(a.record.earnings, b.record.earnings);
        case 3: return compareValues(a.record.cost, b.record.cost);
        case 4: return compareValues(a.record.starPower, b.record.starPower);
        default: return 0;
    }
}

int tieBreak(const Sortable<Search::SearchPerson>& a, const Sortable<Search::SearchPerson>& b) {
    const Search::SearchPerson& pa = a.record;
    const Search::SearchPerson& pb = b.record;
    if (const int c = compareValues(pa.overall, pb.overall); c != 0) return c;
    if (const int c = compareValues(pa.starPower, pb.starPower); c != 0) return c;
    if (const int c = compareValues(pa.cost, pb.cost); c != 0) return c;
    if (const int c = compareValues(pa.earnings, pb.earnings); c != 0) return c;
    if (const int c = compareValues(pa.person->age, pb.person->age); c != 0) return c;
    return compareNames(a, b, true);
}

bool releasedStage(MovieStage::Stage stage) {
    return stage == MovieStage::Stage::Release || stage == MovieStage::Stage::Done;
}

int compareKey(const Sortable<Search::SearchMovie>& a, const Sortable<Search::SearchMovie>& b, int sortType) {
    const Movie& ma = *a.record.movie;
    const Movie& mb = *b.record.movie;
    switch (sortType) {
        case 0: return compareNames(a, b, false);
        case 1: return compareValues(a.record.review, b.record.review);
        case 2: return compareValues(a.record.budget, b.record.budget);
        case 3: return compareValues(a.record.boxOffice, b.record.boxOffice);
        case 4: {
            // Movies still in production have no release week to compare.
            const int byStage = compareValues(ma.stage, mb.stage);
            if (byStage != 0 || !releasedStage(ma.stage)) return byStage;
            return compareValues(ma.releaseWeek, mb.releaseWeek);
        }
        default: return 0;
    }
}

int tieBreak(const Sortable<Search::SearchMovie>& a, const Sortable<Search::SearchMovie>& b) {
    if (const int c = compareValues(a.record.review, b.record.review); c != 0) return c;
    if (const int c = compareValues(a.record.boxOffice, b.record.boxOffice); c != 0) return c;
    if (const int c = compareValues(a.record.budget, b.record.budget); c != 0) return c;
    return compareNames(a, b, true);
}

// Ascending by the key, then the tie-breaks; records the comparison cannot tell apart keep the walk order.
template <typename Record>
void sortRecords(std::vector<Record>& records, int sortType) {
    std::vector<Sortable<Record>> sortable;
    sortable.reserve(records.size());
    for (const Record& record : records) sortable.push_back({record, namePrefix(nameOf(record))});
    // Positions are sorted rather than the records themselves, which are several times larger to move.
    std::vector<std::uint32_t> order(records.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&sortable, sortType](std::uint32_t i, std::uint32_t j) {
        const Sortable<Record>& a = sortable[i];
        const Sortable<Record>& b = sortable[j];
        const int key = compareKey(a, b, sortType);
        return (key != 0 ? key : tieBreak(a, b)) < 0;
    });
    for (std::size_t i = 0; i < records.size(); ++i) records[i] = sortable[order[i]].record;
}

// The lower-cased, trimmed pieces of a name query split at blanks; none for an empty query.
std::vector<std::string> namePieces(const std::string& name) {
    std::vector<std::string> pieces;
    if (name.empty()) return pieces;
    const std::string lower = lowerCase(name);
    std::string_view rest = lower;
    while (true) {
        const auto blank = rest.find(' ');
        pieces.emplace_back(trim(rest.substr(0, blank)));
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
    }
    return pieces;
}

// Whether every piece occurs somewhere in the lower-cased `text`; an empty piece always does.
bool matchesName(const std::vector<std::string>& pieces, const std::string& text) {
    if (pieces.empty()) return true;
    const std::string lower = lowerCase(text);
    return std::all_of(pieces.begin(), pieces.end(),
                       [&](const std::string& piece) { return lower.find(piece) != std::string::npos; });
}

}  // namespace

std::vector<Search::SearchPerson> Search::searchPeople(GameManager& gameManager, const std::string& name, bool male,
                                                       bool female, bool actor, bool director, bool writer,
                                                       bool active, bool retired, bool free, bool pg, bool pg13,
                                                       bool r, bool red, bool blue, bool yellow, bool green,
                                                       bool orange, bool purple, int minOverall, int maxOverall,
                                                       double minCost, double maxCost, int sortType, bool asc) {
    const std::array<bool, Person::TYPE_COUNT> types = {actor, director, writer};
    // In Chemistry::Type order.
    const std::array<bool, Chemistry::TYPE_COUNT> colours = {red, yellow, blue, green, orange, purple};
    const std::vector<std::string> pieces = namePieces(name);

    // First the tests that read only the person's record ...
    struct Candidate {
        Person* person;
        int overall;
    };
    std::vector<Candidate> candidates;
    const auto consider = [&](Person* person) {
        if (!((male && person->gender == 0) || (female && person->gender == 1))) return;
        const int type = static_cast<int>(person->type);
        if (type < 0 || type >= Person::TYPE_COUNT || !types[static_cast<std::size_t>(type)]) return;
        if (!((active && person->retired == 0) || (retired && person->retired == 1))) return;
        const int colour = static_cast<int>(person->chemistry);
        if (colour < 0 || colour >= Chemistry::TYPE_COUNT || !colours[static_cast<std::size_t>(colour)]) return;
        const auto preference = person->ratingPreference;
        if (!((pg && PersonRatingPreference::checkContent(preference, 0)) ||
              (pg13 && PersonRatingPreference::checkContent(preference, 1)) ||
              (r && PersonRatingPreference::checkContent(preference, 2))))
            return;
        const int overall = person->getOverall();
        if (overall < minOverall || overall > maxOverall) return;
        if (!pieces.empty() && !matchesName(pieces, person->getName())) return;
        candidates.push_back({person, overall});
    };
    // People in registration order. A query for one profession walks that profession's registry, which
    // holds its people in the same order, instead of looking every registered person up.
    const PersonManager& registry = gameManager.personManager;
    if (actor + director + writer == 1) {
        const PersonManager::PersonMap& map =
            actor ? registry.actors : (director ? registry.directors : registry.writers);
        for (const auto& [id, person] : map) consider(person.get());
    } else {
        for (const std::string& id : registry.people)
            if (Person* person = registry.getPerson(id)) consider(person);
    }
    std::vector<SearchPerson> found;
    if (candidates.empty()) return found;
    found.reserve(candidates.size());

    // ... then those that read their careers: the busy rule, the cost (from the average review) and
    // the earnings.
    for (const Candidate& candidate : candidates) {
        Person& person = *candidate.person;
        const CareerSummary::Figures career = person.getCareer(gameManager);
        if (free && career.busy) continue;
        const double cost = ContractSimulation::getSalaryEvaluation(
            person, ContractSimulation::getPersonEvaluation(person, candidate.overall, career.averageReview));
        if (cost < minCost || cost > maxCost) continue;
        found.push_back({&person, candidate.overall, career.earnings, cost, person.starPower});
    }
    if (sortType == UNSORTED) return found;
    sort(found, sortType);
    if (!asc) std::reverse(found.begin(), found.end());
    return found;
}

std::vector<Search::SearchMovie> Search::searchMovies(
    GameManager& gameManager, const std::string& name, bool typeDrama, bool typeAction, bool typeComedy,
    bool typeRomance, bool genreAction, bool genreAdventure, bool genreComedy, bool genreCrime, bool genreDrama,
    bool genreFantasy, bool genreHistorical, bool genreHorror, bool genreMusical, bool genreMystery, bool genreNoir,
    bool genreRomance, bool genreScifi, bool genreSports, bool genreThriller, bool genreWestern, bool stageScript,
    bool stageCasting, bool stageFilming, bool stageMarketing, bool stageRelease, bool stageDone, int sortType,
    bool asc) {
    const std::array<bool, MovieType::COUNT> types = {typeDrama, typeAction, typeComedy, typeRomance};
    const std::array<bool, MovieGenre::COUNT> genres = {
        genreAction, genreAdventure, genreComedy, genreCrime,   genreDrama,  genreFantasy,
        genreHistorical, genreHorror, genreMusical, genreMystery, genreNoir, genreRomance,
        genreScifi,  genreSports,    genreThriller, genreWestern};
    const std::array<bool, MovieStage::COUNT> stages = {stageScript,    stageCasting, stageFilming,
                                                        stageMarketing, stageRelease, stageDone};
    const std::vector<std::string> pieces = namePieces(name);

    const auto flagged = [](const auto& flags, auto value) {
        const auto index = static_cast<int>(value);
        return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(index)];
    };
    std::vector<SearchMovie> found;
    for (const auto& [id, owned] : gameManager.movieManager.allMovies) {
        Movie* movie = owned.get();
        if (!flagged(types, movie->type) || !flagged(genres, movie->genre) || !flagged(stages, movie->stage)) continue;
        if (!matchesName(pieces, movie->getName())) continue;
        const int review = movie->stage > MovieStage::Stage::Filming ? movie->review : 0;
        found.push_back({movie, review, movie->getBudget(gameManager), movie->totalBoxOffice()});
    }
    sort(found, sortType);
    if (!asc) std::reverse(found.begin(), found.end());
    return found;
}

void Search::sort(std::vector<SearchPerson>& people, int sortType) { sortRecords(people, sortType); }

void Search::sort(std::vector<SearchMovie>& movies, int sortType) { sortRecords(movies, sortType); }

}  // namespace backlot
