#include "people/CareerIndex.h"

#include <bit>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "people/Person.h"

namespace backlot {
namespace {

std::size_t slotOf(std::uint64_t key, std::size_t mask) {
    // Spread the packed characters over the table (a 64-bit multiplicative hash).
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

bool writerBusy(std::int16_t stage) { return stage == static_cast<std::int16_t>(MovieStage::Stage::Script); }

bool crewBusy(std::int16_t stage) {
    return stage == static_cast<std::int16_t>(MovieStage::Stage::Casting) ||
           stage == static_cast<std::int16_t>(MovieStage::Stage::Filming);
}

}  // namespace

std::optional<std::uint64_t> CareerIndex::pack(const std::string& id) {
    // A plain loop rather than library calls: this runs for every movie of every person searched.
    const std::size_t size = id.size();
    if (size > sizeof(std::uint64_t)) return std::nullopt;
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(id[i]);
        if (byte == 0) return std::nullopt;
        key = key << 8 | byte;
    }
    return key;
}

CareerIndex::CareerIndex(GameManager& gameManager) : week(gameManager.gameInfo.week) {
    const auto& movies = gameManager.movieManager.allMovies;
    entries.reserve(movies.size());
    // Writer, director and three roles is the usual movie.
    roles.reserve(movies.size() * 5);
    double boxOffice = 0;
    const auto addRole = [this, &boxOffice](const Contract& contract, Person::Type field) {
        const auto person = pack(contract.personID);
        if (!person) fits = false;
        roles.push_back({person.value_or(0), static_cast<std::int32_t>(field), contract.review,
                         contract.amount + boxOffice * contract.points / 100});
    };
    // The walk is bound by memory latency: ask for each movie record, and then for its cast and
    // grosses, a few movies ahead of their use.
    const auto& values = movies.values_container();
    constexpr std::size_t RECORD_AHEAD = 8;
    constexpr std::size_t PARTS_AHEAD = 4;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i + RECORD_AHEAD < values.size()) __builtin_prefetch(values[i + RECORD_AHEAD].second.get());
        if (i + PARTS_AHEAD < values.size()) {
            const Movie& soon = *values[i + PARTS_AHEAD].second;
            __builtin_prefetch(soon.cast.data());
            __builtin_prefetch(soon.boxOffice.data());
        }
        const auto& [id, movie] = values[i];
        const auto key = pack(id);
        if (!key) fits = false;
        const auto firstRole = static_cast<std::int32_t>(roles.size());
        boxOffice = movie->totalBoxOffice();
        if (movie->writer) addRole(*movie->writer, Person::Type::Writer);
        if (movie->director) addRole(*movie->director, Person::Type::Director);
        for (const Cast& slot : movie->cast)
            if (slot.contract) addRole(*slot.contract, Person::Type::Actor);
        const auto roleCount = static_cast<std::int32_t>(roles.size()) - firstRole;
        // A movie holds a writer, a director and at most a handful of roles.
        if (roleCount > INT16_MAX) fits = false;
        entries.push_back({key.value_or(0), firstRole, static_cast<std::int16_t>(roleCount),
                           static_cast<std::int16_t>(movie->stage)});
    }
    if (!fits) return;
    // At most half full, so that probes stay short.
    table.assign(std::bit_ceil(entries.size() * 2 + 1), -1);
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::size_t slot = slotOf(entries[i].movie, mask);
        while (table[slot] != -1) slot = (slot + 1) & mask;
        table[slot] = static_cast<std::int32_t>(i);
    }
}

const CareerIndex::Entry* CareerIndex::find(std::uint64_t movie) const {
    const std::size_t mask = table.size() - 1;
    for (std::size_t slot = slotOf(movie, mask); table[slot] != -1; slot = (slot + 1) & mask) {
        const Entry& entry = entries[static_cast<std::size_t>(table[slot])];
        if (entry.movie == movie) return &entry;
    }
    return nullptr;
}

CareerIndex::Career CareerIndex::career(const Person& person, bool withBusy) const {
    Career result;
    // A person whose identifier does not pack holds no contract here: every contract's did pack.
    const std::optional<std::uint64_t> self = pack(person.personID);
    const auto field = static_cast<std::int32_t>(person.type);
    const bool writes = person.type == Person::Type::Writer;
    double reviewSum = 0;
    int reviewCount = 0;
    for (const std::string& movieID : person.movies) {
        // As in Person::busy, the recent-work rule is reached only through a movie entry.
        if (withBusy && week - person.lastWorked < 4) result.busy = true;
        const auto key = pack(movieID);
        const Entry* entry = key ? find(*key) : nullptr;
        if (!entry) continue;
        if (withBusy && (writes ? writerBusy(entry->stage) : crewBusy(entry->stage))) result.busy = true;
        // The person's contract is the first one in their own field (Movie::getContract).
        const Role* begin = roles.data() + entry->firstRole;
        const Role* end = begin + entry->roleCount;
        const Role* role = self ? begin : end;
        while (role != end && !(role->field == field && role->person == *self)) ++role;
        if (role == end) continue;
        result.earnings += role->earnings;
        if (role->review == -1) continue;
        reviewSum += role->review;
        ++reviewCount;
    }
    result.averageReview = reviewCount == 0 ? 0 : Helper::roundToInt(reviewSum / reviewCount);
    return result;
}

}  // namespace backlot
