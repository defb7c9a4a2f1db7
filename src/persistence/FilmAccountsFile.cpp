/*
 * Turns the films' accounts into lines of text and back. Writing leaves out a film whose account
 * equals a default one, and reading makes up for that by resetting every film before it puts in
 * the accounts found. All lines are parsed before any film is touched, so a refused text leaves
 * the accounts as they were.
 */
#include "persistence/FilmAccountsFile.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "persistence/MovieLines.h"

namespace backlot {
namespace {

constexpr std::string_view HEADER = "ACCOUNTS,1";
constexpr std::string_view UNKNOWN = "?";

// The shortest text that reads back as the same double.
void appendExact(std::string& out, double value) {
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    char digits[32];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The fields after a movie's id; false when they are not an account.
bool readAccount(const TextFields& f, FilmAccount& account) {
    // Field 0 is the id, so an account has four fields, or five when the last is the unknown mark;
    // its figures are still checked below.
    if (f.size() == 5 && f[4] == UNKNOWN) account.known = false;
    else if (f.size() != 4) return false;
    const std::optional<std::int64_t> weeks = f.integer(1);
    const std::optional<double> share = f.number(2), forfeited = f.number(3);
    // The range check must come before the cast to 32 bits; the share, unlike the forfeited
    // amount, may be negative.
    if (!weeks || *weeks < 0 || *weeks > INT32_MAX || !share || !forfeited || *forfeited < 0) return false;
    account.weeksPaid = static_cast<std::int32_t>(*weeks);
    account.sharePaid = *share;
    account.forfeited = *forfeited;
    return true;
}

}  // namespace

std::string FilmAccountsFile::text(const GameManager& gm) {
    std::string out(HEADER);
    out += '\n';
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        const FilmAccount& a = movie->account;
        if (a == FilmAccount{} || !MovieLines::plainID(id)) continue;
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
    const auto lines = MovieLines::read(gm, text, HEADER);
    if (!lines) return false;
    std::vector<std::pair<Movie*, FilmAccount>> found;
    for (const auto& [movie, fields] : *lines) {
        FilmAccount account;
        if (!readAccount(fields, account)) return false;
        // A line without a film must still be well formed, but its account is dropped.
        if (movie != nullptr) found.emplace_back(movie, account);
    }
    for (const auto& [id, movie] : gm.movieManager.allMovies) movie->account = {};
    for (auto& [movie, account] : found) movie->account = account;
    return true;
}

void FilmAccountsFile::markUnknown(GameManager& gm) {
    for (const auto& [id, movie] : gm.movieManager.allMovies) movie->account = FilmAccount{false, 0, 0, 0};
}

}  // namespace backlot
