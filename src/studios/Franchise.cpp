/*
 * Keeps a franchise's own fields and their saved form, and leaves figures about its movies to
 * MovieFigures, computed from the id list at each call.
 */
#include "studios/Franchise.h"

#include "persistence/RecordReader.h"
#include "persistence/Parser.h"
#include "persistence/SaveWriter.h"
#include "studios/MovieFigures.h"

namespace backlot {

void Franchise::initiate() {
    // The constructor already runs this, so a later call returns here and leaves the current
    // values alone.
    if (initiated) return;
    initiated = true;
    franchiseID.clear();
    studioID.clear();
    popularity = DEFAULT_POPULARITY;
    name.clear();
    movies.clear();
    awards.clear();
}

int Franchise::getReleases(GameManager& gameManager) const {
    return MovieFigures::getReleases(gameManager, movies);
}

double Franchise::getTotalBoxOffice(GameManager& gameManager) const {
    return MovieFigures::getTotalBoxOffice(gameManager, movies);
}

std::string Franchise::output() const { return SaveWriter::textOf(*this); }

void Franchise::output(SaveWriter& out) const { out.text(franchiseID).text(studioID).text(name).integer(popularity); }

bool Franchise::load(std::string_view line) {
    movies.clear();
    awards.clear();
    // The fields must be read in the order output writes them, and the first failure ends the
    // chain.
    return RecordReader::read(line, [this](RecordReader& fields) {
        return fields.text(franchiseID) && fields.text(studioID) && fields.text(name) && fields.integer(popularity, Limits::SCORE);
    });
}

}  // namespace backlot
