/*
 * Answers both questions about a preference, its label and the ratings it accepts, from one
 * constant table indexed by the enumerator's value.
 */
#include "people/PersonRatingPreference.h"

#include <array>

namespace backlot {
namespace {

struct Row {
    const char* text;
    // Accepted movie ratings: PG, PG-13, R.
    std::array<bool, 3> accepts;
};

// Rows must stay in enumerator order because row() indexes by value: PGPG13 is 3 and so finds "PG,
// PG-13".
constexpr std::array<Row, PersonRatingPreference::PREFERENCE_COUNT> ROWS = {{
    {"PG", {true, false, false}},
    {"PG-13", {false, true, false}},
    {"R", {false, false, true}},
    {"PG, PG-13", {true, true, false}},
    {"PG-13, R", {false, true, true}},
    {"Any", {true, true, true}},
}};

const Row* row(PersonRatingPreference::Preference preference) {
    // An enum can hold a value outside its enumerators; 6 or -1 gives null here, which callers
    // turn into empty text or false.
    const auto i = static_cast<int>(preference);
    return i >= 0 && i < PersonRatingPreference::PREFERENCE_COUNT ? &ROWS[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

std::string PersonRatingPreference::getPreferenceStr(Preference preference) {
    const Row* r = row(preference);
    return r ? r->text : "";
}

bool PersonRatingPreference::checkContent(Preference preference, int rating) {
    const Row* r = row(preference);
    return r && rating >= 0 && rating < 3 && r->accepts[static_cast<std::size_t>(rating)];
}

}  // namespace backlot
