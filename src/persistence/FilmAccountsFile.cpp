#include "persistence/FilmAccountsFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "persistence/FileManager.h"
#include "persistence/Parser.h"

namespace backlot {
namespace {

constexpr std::string_view HEADER = "ACCOUNTS,1";
constexpr std::string_view UNKNOWN = "?";

template <class Number>
bool parse(std::string_view field, Number& value) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return !field.empty() && error == std::errc() && end == field.data() + field.size();
}

// The shortest text that reads back as the same double.
void appendExact(std::string& out, double value) {
    char digits[32];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

bool plainID(std::string_view id) {
    return !id.empty() && id.find_first_of(",\r\n") == std::string_view::npos && Parser::trim(id) == id;
}

bool readAccount(std::string_view line, std::string_view& id, FilmAccount& account) {
    std::vector<std::string_view> f;
    Parser::splitString(line, f);
    if (f.size() == 5 && f[4] == UNKNOWN) account.known = false;
    else if (f.size() != 4) return false;
    id = f[0];
    return plainID(id) && parse(f[1], account.weeksPaid) && account.weeksPaid >= 0 && parse(f[2], account.sharePaid) &&
           std::isfinite(account.sharePaid) && parse(f[3], account.forfeited) && std::isfinite(account.forfeited) &&
           account.forfeited >= 0;
}

}  // namespace

std::string FilmAccountsFile::text(const GameManager& gm) {
    std::string out(HEADER);
    out += '\n';
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        const FilmAccount& a = movie->account;
        if (a == FilmAccount{} || !plainID(id)) continue;
        out += id;
        (out += ',') += std::to_string(a.weeksPaid);
        out += ',';
        appendExact(out, a.sharePaid);
        out += ',';
        appendExact(out, a.forfeited);
        if (!a.known) (out += ',') += UNKNOWN;
        out += '\n';
    }
    return out;
}

bool FilmAccountsFile::read(GameManager& gm, std::string_view text) {
    std::vector<std::pair<Movie*, FilmAccount>> found;
    bool ok = true, headed = false;
    FileManager::forEachLine(text, [&](std::string_view raw) {
        const std::string_view line = Parser::trim(raw);
        if (!ok || (headed && line.empty())) return;
        if (!headed) {
            headed = true;
            ok = line == HEADER;
            return;
        }
        std::string_view id;
        FilmAccount account;
        ok = readAccount(line, id, account);
        if (!ok) return;
        if (Movie* movie = gm.movieManager.getMovie(std::string(id))) found.emplace_back(movie, account);
    });
    if (!ok || !headed) return false;
    for (const auto& [id, movie] : gm.movieManager.allMovies) movie->account = {};
    for (auto& [movie, account] : found) movie->account = account;
    return true;
}

void FilmAccountsFile::markUnknown(GameManager& gm) {
    for (const auto& [id, movie] : gm.movieManager.allMovies) movie->account = FilmAccount{false, 0, 0, 0};
}

}  // namespace backlot
