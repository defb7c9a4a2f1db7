#include "people/Search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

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

// Numbers as unsigned keys in the same order, so that a sort compares whole words. Zero and minus zero
// are equal and share a key; a NaN, which the game never computes but a damaged save could hold, gets a
// key of its own beyond the infinities, which keeps the order total.
std::uint64_t orderKey(double value) {
    if (value == 0) value = 0;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return bits >> 63 ? ~bits : bits | std::uint64_t{1} << 63;
}
std::uint64_t orderKey(std::int32_t value) { return static_cast<std::uint32_t>(value) ^ 0x80000000u; }
// Two numbers compared one after the other.
std::uint64_t orderKey(std::int32_t first, std::int32_t second) { return orderKey(first) << 32 | orderKey(second); }

int compareValues(double a, double b) { return compareValues(orderKey(a), orderKey(b)); }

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

// The first sixteen case-folded characters as two numbers in alphabetical order; names that agree on
// them are told apart by the full comparison.
std::array<std::uint64_t, 2> namePrefix(const NameView& name) {
    std::array<char, 16> text{};
    const std::size_t head = std::min(name.head.size(), text.size());
    std::copy_n(name.head.begin(), head, text.begin());
    if (name.joined && head < text.size()) {
        text[head] = ' ';
        const std::size_t tail = std::min(name.tail.size(), text.size() - head - 1);
        std::copy_n(name.tail.begin(), tail, text.begin() + static_cast<std::ptrdiff_t>(head + 1));
    }
    std::array<std::uint64_t, 2> prefix{};
    for (std::size_t i = 0; i < text.size(); ++i)
        prefix[i / 8] = prefix[i / 8] << 8 | static_cast<unsigned char>(fold(text[i]));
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

// A record's place in the list being sorted and the head of its order as two numbers: records whose
// numbers differ are in the order of the numbers, the others are compared in full.
struct SortKey {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::uint32_t position = 0;
};

// As a sort key names ignore case; case is only the last of the tie-breaks.
int compareKey(const Search::SearchPerson& a, const Search::SearchPerson& b, int sortType) {
    switch (sortType) {
        case 0: return compareNames(nameOf(a), nameOf(b), false);
        case 1: return compareValues(a.overall, b.overall);
        case 2: return compareValues(a.earnings, b.earnings);
        case 3: return compareValues(a.cost, b.cost);
        case 4: return compareValues(a.starPower, b.starPower);
        default: return 0;
    }
}

int tieBreak(const Search::SearchPerson& a, const Search::SearchPerson& b) {
    if (const int c = compareValues(a.overall, b.overall); c != 0) return c;
    if (const int c = compareValues(a.starPower, b.starPower); c != 0) return c;
    if (const int c = compareValues(a.cost, b.cost); c != 0) return c;
    if (const int c = compareValues(a.earnings, b.earnings); c != 0) return c;
    if (const int c = compareValues(a.person->age, b.person->age); c != 0) return c;
    return compareNames(nameOf(a), nameOf(b), true);
}

// The key and the first tie-breaks: overall, star power, cost.
SortKey sortKey(const Search::SearchPerson& p, int sortType, std::size_t position) {
    const auto at = static_cast<std::uint32_t>(position);
    switch (sortType) {
        case 0: {
            const auto prefix = namePrefix(nameOf(p));
            return {prefix[0], prefix[1], at};
        }
        case 2: return {orderKey(p.earnings), orderKey(p.overall, p.starPower), at};
        case 3: return {orderKey(p.cost), orderKey(p.overall, p.starPower), at};
        case 4: return {orderKey(p.starPower, p.overall), orderKey(p.cost), at};
        default: return {orderKey(p.overall, p.starPower), orderKey(p.cost), at};
    }
}

bool releasedStage(MovieStage::Stage stage) {
    return stage == MovieStage::Stage::Release || stage == MovieStage::Stage::Done;
}

// Movies still in production have no release week to compare.
int releaseWeekOf(const Movie& movie) { return releasedStage(movie.stage) ? movie.releaseWeek : 0; }

int compareKey(const Search::SearchMovie& a, const Search::SearchMovie& b, int sortType) {
    const Movie& ma = *a.movie;
    const Movie& mb = *b.movie;
    switch (sortType) {
        case 0: return compareNames(nameOf(a), nameOf(b), false);
        case 1: return compareValues(a.review, b.review);
        case 2: return compareValues(a.budget, b.budget);
        case 3: return compareValues(a.boxOffice, b.boxOffice);
        case 4: {
            const int byStage = compareValues(ma.stage, mb.stage);
            return byStage != 0 ? byStage : compareValues(releaseWeekOf(ma), releaseWeekOf(mb));
        }
        default: return 0;
    }
}

int tieBreak(const Search::SearchMovie& a, const Search::SearchMovie& b) {
    if (const int c = compareValues(a.review, b.review); c != 0) return c;
    if (const int c = compareValues(a.boxOffice, b.boxOffice); c != 0) return c;
    if (const int c = compareValues(a.budget, b.budget); c != 0) return c;
    return compareNames(nameOf(a), nameOf(b), true);
}

// The key and the first tie-breaks: review, box office.
SortKey sortKey(const Search::SearchMovie& m, int sortType, std::size_t position) {
    const auto at = static_cast<std::uint32_t>(position);
    switch (sortType) {
        case 0: {
            const auto prefix = namePrefix(nameOf(m));
            return {prefix[0], prefix[1], at};
        }
        case 2: return {orderKey(m.budget), orderKey(m.review), at};
        case 3: return {orderKey(m.boxOffice), orderKey(m.review), at};
        case 4: {
            const Movie& movie = *m.movie;
            return {orderKey(static_cast<std::int32_t>(movie.stage), releaseWeekOf(movie)), orderKey(m.review), at};
        }
        default: return {orderKey(m.review), orderKey(m.boxOffice), at};
    }
}

// Orders keys by their first number alone, equal ones keeping their order: one counting pass per byte,
// the lowest first, skipping the bytes on which all keys agree.
void radixSortByFirst(std::vector<SortKey>& keys) {
    constexpr int BYTES = 8;
    constexpr int VALUES = 256;
    if (keys.size() < 2) return;
    const auto digit = [](const SortKey& key, int byte) {
        return static_cast<std::size_t>(key.first >> (8 * byte) & (VALUES - 1));
    };
    std::array<std::array<std::uint32_t, VALUES>, BYTES> counts{};
    for (const SortKey& key : keys)
        for (int byte = 0; byte < BYTES; ++byte) ++counts[static_cast<std::size_t>(byte)][digit(key, byte)];
    std::vector<SortKey> moved(keys.size());
    for (int byte = 0; byte < BYTES; ++byte) {
        auto& count = counts[static_cast<std::size_t>(byte)];
        if (count[digit(keys.front(), byte)] == keys.size()) continue;
        std::uint32_t start = 0;
        for (std::uint32_t& c : count) start += std::exchange(c, start);
        for (const SortKey& key : keys) moved[count[digit(key, byte)]++] = key;
        keys.swap(moved);
    }
}

// Ascending by the key, then the tie-breaks; records the comparison cannot tell apart keep the walk
// order. `keys` holds each record's sort key, in record order. The radix sort puts the first numbers in
// order and keeps equal ones in walk order; each run of equal first numbers is then sorted by the rest
// with the place in the walk as the last tie-break, which makes that order total, so the unstable sort
// gives what a stable sort would.
template <typename Record>
void sortByKeys(std::vector<Record>& records, std::vector<SortKey>& keys, int sortType) {
    radixSortByFirst(keys);
    // Keys with the same first number are then put in order by the rest.
    const auto less = [&records, sortType](const SortKey& a, const SortKey& b) {
        if (a.second != b.second) return a.second < b.second;
        const Record& ra = records[a.position];
        const Record& rb = records[b.position];
        if (const int key = compareKey(ra, rb, sortType); key != 0) return key < 0;
        if (const int tie = tieBreak(ra, rb); tie != 0) return tie < 0;
        return a.position < b.position;
    };
    for (auto run = keys.begin(); run != keys.end();) {
        const std::uint64_t first = run->first;
        const auto end = std::find_if(run, keys.end(), [first](const SortKey& key) { return key.first != first; });
        if (end - run > 1) std::sort(run, end, less);
        run = end;
    }
    // Put each record where its key went, one cycle of the permutation at a time, without a second
    // list; a key whose record is in place is marked with the position of its own slot.
    for (std::size_t start = 0; start < keys.size(); ++start) {
        if (keys[start].position == start) continue;
        Record moving = std::move(records[start]);
        std::size_t slot = start;
        while (keys[slot].position != start) {
            const std::size_t from = keys[slot].position;
            records[slot] = std::move(records[from]);
            keys[slot].position = static_cast<std::uint32_t>(slot);
            slot = from;
        }
        records[slot] = std::move(moving);
        keys[slot].position = static_cast<std::uint32_t>(slot);
    }
}

template <typename Record>
void sortRecords(std::vector<Record>& records, int sortType) {
    std::vector<SortKey> keys;
    keys.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) keys.push_back(sortKey(records[i], sortType, i));
    sortByKeys(records, keys, sortType);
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

    std::vector<SearchPerson> found;
    // The sort keys are taken while the person's record is at hand.
    std::vector<SortKey> keys;
    const auto consider = [&](Person* person) {
        // First the tests that read only the person's record, the status first: a query for working
        // people then reads no more of the many retired ones.
        if (!((active && person->retired == 0) || (retired && person->retired == 1))) return;
        if (!((male && person->gender == 0) || (female && person->gender == 1))) return;
        const int type = static_cast<int>(person->type);
        if (type < 0 || type >= Person::TYPE_COUNT || !types[static_cast<std::size_t>(type)]) return;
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
        // ... then those that read the career: the busy rule, the cost (from the average review) and
        // the earnings.
        const CareerSummary::Figures career = person->getCareer(gameManager);
        if (free && career.busy) return;
        const double cost = ContractSimulation::salaryEstimate(*person, overall, career.averageReview);
        if (cost < minCost || cost > maxCost) return;
        found.push_back({person, overall, career.earnings, cost, person->starPower});
        if (sortType != UNSORTED) keys.push_back(sortKey(found.back(), sortType, found.size() - 1));
    };
    // People in registration order. A query for one profession walks only that profession's registry,
    // which holds its people in the same order, and one for the working alone only those who may work.
    const PersonManager& registry = gameManager.personManager;
    const bool workingOnly = active && !retired;
    const auto walk = [&](const std::vector<Person*>& people) {
        found.reserve(people.size());
        for (Person* person : people) consider(person);
    };
    if (actor + director + writer == 1) {
        const Person::Type type = actor ? Person::Type::Actor : (director ? Person::Type::Director : Person::Type::Writer);
        if (workingOnly) {
            walk(registry.working(type));
        } else {
            const PersonManager::PersonMap& map =
                actor ? registry.actors : (director ? registry.directors : registry.writers);
            found.reserve(map.size());
            for (const auto& [id, person] : map) consider(person.get());
        }
    } else {
        walk(workingOnly ? registry.working() : registry.inRegistrationOrder());
    }
    keys.reserve(found.size());
    if (sortType == UNSORTED) return found;
    sortByKeys(found, keys, sortType);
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
