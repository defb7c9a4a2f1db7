#include "persistence/GrossCausesFile.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "persistence/FileManager.h"
#include "persistence/Parser.h"
#include "simulation/GrossCauses.h"

namespace backlot {
namespace {

constexpr std::string_view WEEKS = ":WEEKS";
constexpr std::string_view MOVIES = ":MOVIES";

std::string header() {
    std::string line = ":CAUSES";
    for (std::string_view key : GrossCauses::KEYS) (line += ',') += key;
    return line;
}

// An identifier that reads back as it was written.
bool plainID(std::string_view id) {
    return !id.empty() && id.find_first_of(",;\r\n") == std::string_view::npos && Parser::trim(id) == id;
}

void appendInt(std::string& out, std::int64_t value) {
    char digits[Parser::INT_CHARS];
    out.append(digits, Parser::writeInt(digits, value));
}

// The fields of `text` split at `separator`, one at a time.
class Fields {
public:
    Fields(std::string_view text, char separator) : rest(text), separator(separator) {}
    bool next(std::string_view& field) {
        if (done) return false;
        const std::size_t at = rest.find(separator);
        field = rest.substr(0, at);
        if (at == std::string_view::npos) done = true;
        else rest.remove_prefix(at + 1);
        return true;
    }
    template <class Int>
    bool number(Int& value) {
        std::string_view field;
        if (!next(field)) return false;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        return error == std::errc() && end == field.data() + field.size();
    }
    bool end() const { return done; }

private:
    std::string_view rest;
    char separator;
    bool done = false;
};

bool readWeek(std::string_view line, MarketWeek& week) {
    Fields fields(line, ',');
    std::string_view leader;
    if (!fields.number(week.week) || !fields.number(week.moviesInTheaters) || !fields.next(leader) || !fields.end())
        return false;
    week.leaderID = leader;
    return true;
}

bool readCauses(std::string_view entry, GrossCauses& causes) {
    Fields fields(entry, ',');
    if (!fields.number(causes.week)) return false;
    for (std::int64_t& amount : causes.amounts)
        if (!fields.number(amount)) return false;
    return fields.end();
}

// Whether the causes of each week add up to the movie's recorded gross of that week.
bool matches(const Movie& movie, const std::vector<GrossCauses>& weeks) {
    for (const GrossCauses& causes : weeks) {
        const std::int64_t index = static_cast<std::int64_t>(causes.week) - movie.releaseWeek;
        if (movie.releaseWeek < 0 || index < 0 || index >= static_cast<std::int64_t>(movie.boxOffice.size()))
            return false;
        if (std::llround(movie.boxOffice[static_cast<std::size_t>(index)].amount * 1000) != causes.total()) return false;
    }
    return true;
}

}  // namespace

std::string GrossCausesFile::text(const GameManager& gm) {
    std::string out = header();
    out += '\n';
    out += WEEKS;
    out += '\n';
    for (const MarketWeek& week : gm.movieManager.marketWeeks) {
        if (!week.leaderID.empty() && !plainID(week.leaderID)) continue;
        appendInt(out, week.week);
        out += ',';
        appendInt(out, week.moviesInTheaters);
        (out += ',') += week.leaderID;
        out += '\n';
    }
    out += MOVIES;
    out += '\n';
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        if (movie->grossCauses.empty() || !plainID(id)) continue;
        out += id;
        for (const GrossCauses& causes : movie->grossCauses) {
            out += ';';
            appendInt(out, causes.week);
            for (std::int64_t amount : causes.amounts) {
                out += ',';
                appendInt(out, amount);
            }
        }
        out += '\n';
    }
    return out;
}

bool GrossCausesFile::read(GameManager& gm, std::string_view text) {
    std::vector<MarketWeek> weeks;
    std::vector<std::pair<Movie*, std::vector<GrossCauses>>> movies;
    const auto lines = FileManager::splitLines(text);
    bool ok = !lines.empty() && Parser::trim(lines[0]) == header();
    std::string_view section;
    for (std::size_t k = 1; ok && k < lines.size(); ++k) {
        const std::string_view line = Parser::trim(lines[k]);
        if (line.empty()) continue;
        if (line == WEEKS || line == MOVIES) {
            section = line;
        } else if (section == WEEKS) {
            ok = readWeek(line, weeks.emplace_back()) && (weeks.size() == 1 || weeks[weeks.size() - 2].week < weeks.back().week);
        } else if (section == MOVIES) {
            Fields entries(line, ';');
            std::string_view id, entry;
            ok = entries.next(id);
            std::vector<GrossCauses> causes;
            while (ok && entries.next(entry))
                ok = readCauses(entry, causes.emplace_back()) &&
                     (causes.size() == 1 || causes[causes.size() - 2].week < causes.back().week);
            Movie* movie = ok ? gm.movieManager.getMovie(std::string(id)) : nullptr;
            if (movie != nullptr && matches(*movie, causes)) movies.emplace_back(movie, std::move(causes));
        } else {
            ok = false;
        }
    }
    if (!ok) return false;
    gm.movieManager.marketWeeks = std::move(weeks);
    for (auto& [movie, causes] : movies) movie->grossCauses = std::move(causes);
    return true;
}

}  // namespace backlot
