#pragma once

#include <array>
#include <string>
#include <string_view>

#include "movies/MovieGenre.h"

namespace backlot {

class SaveWriter;

// How popular each of the sixteen genres is with audiences (0 to 100). Belongs to the current save and
// drifts a little every simulated week.
class GenrePopularity {
public:
    static constexpr int GENRE_COUNT = MovieGenre::COUNT;

    GenrePopularity() { initiate(); }
    void initiate();
    void reset();
    // The value of a genre by its enumeration number; 0 outside the sixteen genres.
    double getTrend(int genre) const;
    double getTrend(MovieGenre::Genre genre) const { return getTrend(static_cast<int>(genre)); }
    void setTrend(int genre, double value);
    // Ten +0.2 / -0.2 nudges to randomly drawn genres, clamped to 0 to 100.
    void weeklyUpdate();

    // Saved form: the sixteen values in genre order.
    std::string output() const;
    // Appends the saved form to `out`.
    void output(SaveWriter& out) const;
    bool load(std::string_view line);

    double action = 0, adventure = 0, comedy = 0, crime = 0, drama = 0, fantasy = 0, historical = 0,
           horror = 0, musical = 0, mystery = 0, noir = 0, romance = 0, scifi = 0, sports = 0, thriller = 0,
           western = 0;
    bool initiated = false;

    bool operator==(const GenrePopularity&) const = default;

private:
    using Field = double GenrePopularity::*;
    static const std::array<Field, GENRE_COUNT> FIELDS;
};

}  // namespace backlot
