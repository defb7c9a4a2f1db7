#include "persistence/PurchasesFile.h"

#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "persistence/FileManager.h"
#include "persistence/Parser.h"

namespace backlot {
namespace {

constexpr std::string_view HEADER = "PURCHASES,1";
constexpr std::string_view UNKNOWN = "?";

bool number(std::string_view field, std::int64_t& value) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return !field.empty() && error == std::errc() && end == field.data() + field.size() && value >= 0;
}

// The line's fields split at commas.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    for (std::size_t at = line.find(','); at != std::string_view::npos; at = line.find(',')) {
        out.push_back(line.substr(0, at));
        line.remove_prefix(at + 1);
    }
    out.push_back(line);
    return out;
}

bool plainID(std::string_view id) {
    return !id.empty() && id.find_first_of(",\r\n") == std::string_view::npos && Parser::trim(id) == id;
}

}  // namespace

std::string PurchasesFile::text(const GameManager& gm) {
    std::string out(HEADER);
    out += '\n';
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        if (!movie->purchase || !plainID(id)) continue;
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
    std::vector<std::pair<Movie*, Purchase>> found;
    bool ok = true, headed = false;
    FileManager::forEachLine(text, [&](std::string_view raw) {
        const std::string_view line = Parser::trim(raw);
        if (!ok || (headed && line.empty())) return;
        if (!headed) {
            headed = true;
            ok = line == HEADER;
            return;
        }
        const std::vector<std::string_view> f = fields(line);
        Purchase p;
        if (f.size() == 2 && f[1] == UNKNOWN) {
            p.known = false;
        } else {
            ok = f.size() == 4 && number(f[1], p.price) && number(f[2], p.salariesBefore) && number(f[3], p.marketingBefore);
        }
        if (ok && !plainID(f[0])) ok = false;
        if (!ok) return;
        if (Movie* movie = gm.movieManager.getMovie(std::string(f[0]))) found.emplace_back(movie, p);
    });
    if (!ok || !headed) return false;
    for (auto& [movie, purchase] : found) movie->purchase = purchase;
    return true;
}

void PurchasesFile::markUnknown(GameManager& gm) {
    const Studio* studio = gm.gameInfo.studio;
    if (studio == nullptr) return;
    for (const std::string& id : studio->movies)
        if (Movie* movie = gm.movieManager.getMovie(id); movie != nullptr && !movie->purchase)
            movie->purchase = Purchase{false, 0, 0, 0};
}

}  // namespace backlot
