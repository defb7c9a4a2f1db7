/*
 * Writes movies' purchases as lines under a header and restores them through MovieLines::read,
 * which checks header and ids while the code here checks the amounts. Writing and reading share
 * the two constants, so changing either makes older texts unreadable. Without a readable text,
 * markUnknown marks the studio's movies instead.
 */
#include "persistence/PurchasesFile.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "persistence/MovieLines.h"

namespace backlot {
namespace {

constexpr std::string_view HEADER = "PURCHASES,1";
constexpr std::string_view UNKNOWN = "?";

// The fields after a movie's id; false when they are not a purchase.
bool readPurchase(const TextFields& f, Purchase& p) {
    if (f.size() == 2 && f[1] == UNKNOWN) {
        p.known = false;
        return true;
    }
    if (f.size() != 4) return false;
    std::int64_t* values[] = {&p.price, &p.salariesBefore, &p.marketingBefore};
    // Value i comes from field i + 1, as field 0 is the id: "ID,5000,200,0" gives price 5000,
    // salariesBefore 200 and marketingBefore 0.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<std::int64_t> value = f.integer(i + 1);
        if (!value || *value < 0) return false;
        *values[i] = *value;
    }
    return true;
}

}  // namespace

std::string PurchasesFile::text(const GameManager& gm) {
    std::string out(HEADER);
    out += '\n';
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        // One id that is not plain would make read() reject the whole text, so that movie is left
        // out.
        if (!movie->purchase || !MovieLines::plainID(id)) continue;
        const Purchase& p = *movie->purchase;
        out += id;
        if (!p.known) {
            (out += ',') += UNKNOWN;
        } else {
            for (std::int64_t value : {p.price, p.salariesBefore, p.marketingBefore}) (out += ',') += std::to_string(value);
        }
        out += '\n';
    }
    return out;
}

bool PurchasesFile::read(GameManager& gm, std::string_view text) {
    const auto lines = MovieLines::read(gm, text, HEADER);
    if (!lines) return false;
    std::vector<std::pair<Movie*, Purchase>> found;
    for (const auto& [movie, fields] : *lines) {
        Purchase p;
        // A malformed line fails the text even when its movie is not loaded.
        if (!readPurchase(fields, p)) return false;
        if (movie != nullptr) found.emplace_back(movie, p);
    }
    // Assigned only once every line has passed; for a repeated id the last line wins.
    for (auto& [movie, purchase] : found) movie->purchase = purchase;
    return true;
}

void PurchasesFile::markUnknown(GameManager& gm) {
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) return;
    // A purchase already set is kept.
    for (const std::string& id : studio->movies)
        if (Movie* movie = gm.movieManager.getMovie(id); movie != nullptr && !movie->purchase)
            movie->purchase = Purchase{false, 0, 0, 0};
}

}  // namespace backlot
