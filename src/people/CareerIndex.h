#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backlot {

class GameManager;
class Person;

// A snapshot of what people's careers read from the movie registry (each movie's stage, total gross
// and contracts), laid out flat and small for one people query: looking a movie up costs a probe into
// a compact table instead of a walk through the movie records, which is what keeps a search over
// every person fast. The figures equal Person::getAverageReview, getEarnings and busy for the
// registry as it was when the index was built.
//
// Identifiers are packed into 64-bit keys, which holds for the game's six-character identifiers; when
// some identifier does not fit, the index is not usable and callers take the person's own walk.
class CareerIndex {
public:
    struct Career {
        int averageReview = 0;
        double earnings = 0;
        bool busy = false;
    };

    explicit CareerIndex(GameManager& gameManager);

    bool usable() const { return fits; }
    // Needs usable(). `withBusy` false skips the busy rule (busy is then false).
    Career career(const Person& person, bool withBusy) const;

    // The identifier's bytes as a number, or none when it is longer than eight characters or holds
    // a zero byte (two such identifiers could share a key).
    static std::optional<std::uint64_t> pack(const std::string& id);

private:
    struct Role {
        std::uint64_t person = 0;
        // The field holding the contract, as a Person::Type: writer, director or a cast slot.
        std::int32_t field = 0;
        std::int32_t review = -1;
        // What the contract earned, summed exactly as Person::getEarnings sums it.
        double earnings = 0;
    };
    struct Entry {
        std::uint64_t movie = 0;
        std::int32_t firstRole = 0;
        std::int16_t roleCount = 0;
        std::int16_t stage = 0;
    };

    const Entry* find(std::uint64_t movie) const;

    std::vector<Entry> entries;
    std::vector<Role> roles;
    // Open addressing over `entries`, -1 for an empty slot; the size is a power of two.
    std::vector<std::int32_t> table;
    int week = 0;
    bool fits = true;
};

}  // namespace backlot
