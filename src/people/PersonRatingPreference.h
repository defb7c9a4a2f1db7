#pragma once

#include <cstdint>
#include <string>

namespace backlot {

// Which content ratings a person is happy to work on.
struct PersonRatingPreference {
    enum class Preference : std::int32_t { PG = 0, PG13 = 1, R = 2, PGPG13 = 3, PG13R = 4, All = 5 };
    static constexpr int PREFERENCE_COUNT = 6;

    // "PG", "PG-13", "R", "PG, PG-13", "PG-13, R", "Any"; empty for any other value.
    static std::string getPreferenceStr(Preference preference);
    // Whether the preference accepts a movie rating (0 PG, 1 PG-13, 2 R); false for any other rating.
    static bool checkContent(Preference preference, int rating);
};

static_assert(static_cast<int>(PersonRatingPreference::Preference::All) + 1 == PersonRatingPreference::PREFERENCE_COUNT);

}  // namespace backlot
