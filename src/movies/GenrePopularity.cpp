/*
 * Keeps one popularity value per genre in named members and reaches them by genre number through a
 * table of member pointers. Reset, weekly drift, saving and loading all go through that table, so
 * its order is also the order of the saved values.
 */
#include "movies/GenrePopularity.h"

#include <vector>

#include "core/Helper.h"
#include "core/Rand.h"
#include "persistence/Parser.h"
#include "persistence/RecordReader.h"
#include "persistence/SaveWriter.h"

namespace backlot {
// In genre order, so the enumeration number indexes both tables.
const std::array<GenrePopularity::Field, GenrePopularity::GENRE_COUNT> GenrePopularity::FIELDS = {
    &GenrePopularity::action,  &GenrePopularity::adventure,  &GenrePopularity::comedy,
    &GenrePopularity::crime,   &GenrePopularity::drama,      &GenrePopularity::fantasy,
    &GenrePopularity::historical, &GenrePopularity::horror,  &GenrePopularity::musical,
    &GenrePopularity::mystery, &GenrePopularity::noir,       &GenrePopularity::romance,
    &GenrePopularity::scifi,   &GenrePopularity::sports,     &GenrePopularity::thriller,
    &GenrePopularity::western};

void GenrePopularity::initiate() {
    // The constructor has already been here, so later calls change nothing; reset restores the
    // defaults at any time.
    if (initiated) return;
    reset();
    initiated = true;
}

void GenrePopularity::reset() {
    for (std::size_t g = 0; g < FIELDS.size(); ++g) this->*FIELDS[g] = MovieGenre::DEFAULT_POPULARITY[g];
}

double GenrePopularity::getTrend(int genre) const {
    if (genre < 0 || genre >= GENRE_COUNT) return 0.0;
    return this->*FIELDS[static_cast<std::size_t>(genre)];
}

void GenrePopularity::setTrend(int genre, double value) {
    if (genre < 0 || genre >= GENRE_COUNT) return;
    this->*FIELDS[static_cast<std::size_t>(genre)] = value;
}

void GenrePopularity::weeklyUpdate() {
    for (int i = 0; i < 10; ++i) {
        const int g = Rand::rand(0, GENRE_COUNT);
        // Five turns add 0.2 and five take it away. A genre can be drawn more than once: drawn on
        // turns 0, 2 and 3, it ends 0.2 higher unless a limit cuts in.
        setTrend(g, Helper::getValue(getTrend(g) + (i % 2 == 0 ? 0.2 : -0.2)));
    }
}

std::string GenrePopularity::output() const { return SaveWriter::textOf(*this); }

void GenrePopularity::output(SaveWriter& out) const {
    for (Field field : FIELDS) out.decimal(this->*field);
}

bool GenrePopularity::load(std::string_view line) {
    return RecordReader::read(line, [this](RecordReader& fields) {
        // Values go straight into the members, so a refused field ends the load with the genres
        // before it already replaced.
        for (Field field : FIELDS)
            if (!fields.decimal(this->*field, Limits::GENRE_POPULARITY)) return false;
        return true;
    });
}

}  // namespace backlot
