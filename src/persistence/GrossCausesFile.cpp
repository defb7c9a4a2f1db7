#include "persistence/GrossCausesFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

#include "core/GameManager.h"
#include "core/ParallelTasks.h"
#include "movies/Movie.h"
#include "persistence/FileManager.h"
#include "persistence/Parser.h"
#include "simulation/GrossFactors.h"

namespace backlot {
namespace {

constexpr std::string_view WEEKS = ":WEEKS";
constexpr std::string_view MOVIES = ":MOVIES";

std::string header() {
    std::string line = ":FACTORS";
    for (std::string_view key : GrossFactors::KEYS) (line += ',') += key;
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

template <class Int>
bool parse(std::string_view field, Int& value) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return !field.empty() && error == std::errc() && end == field.data() + field.size();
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
        return next(field) && parse(field, value);
    }
    bool end() const { return done; }

private:
    std::string_view rest;
    char separator;
    bool done = false;
};

void writeWeek(std::string& out, const MarketWeek& week) {
    appendInt(out, week.week);
    out += ',';
    appendInt(out, week.moviesInTheaters);
    (out += ',') += week.leaderID;
    for (std::int64_t total : {week.reachTotal, week.franchiseTotal, week.starTotal, week.reviewTotal}) {
        out += ',';
        appendInt(out, total);
    }
    out += '\n';
}

bool readWeek(std::string_view line, MarketWeek& week) {
    Fields fields(line, ',');
    std::string_view leader;
    if (!fields.number(week.week) || !fields.number(week.moviesInTheaters) || !fields.next(leader)) return false;
    week.leaderID = leader;
    return fields.number(week.reachTotal) && fields.number(week.franchiseTotal) && fields.number(week.starTotal) &&
           fields.number(week.reviewTotal) && fields.end();
}

void writeMovie(std::string& out, const std::string& id, const Movie& movie) {
    out += id;
    const GrossFactors* before = nullptr;
    for (const GrossFactors& f : movie.grossFactors) {
        out += ';';
        if (f.week != (before == nullptr ? movie.releaseWeek : before->week + 1)) {
            appendInt(out, f.week);
            out += ':';
        }
        std::array<std::int64_t, GrossFactors::COUNT> change{};
        for (std::size_t k = 0; k < change.size(); ++k)
            change[k] = static_cast<std::int64_t>(f.values[k]) - (before == nullptr ? 0 : before->values[k]);
        std::size_t count = change.size();
        while (count > 0 && change[count - 1] == 0) --count;
        for (std::size_t k = 0; k < count; ++k) {
            if (k > 0) out += ',';
            if (change[k] != 0) appendInt(out, change[k]);
        }
        before = &f;
    }
    out += '\n';
}

// One entry, read over `f`, which holds the entry before (or nothing, for the first, whose week is
// otherwise `releaseWeek`).
bool readEntry(std::string_view entry, bool first, std::int32_t releaseWeek, GrossFactors& f) {
    const std::size_t colon = entry.find(':');
    if (colon != std::string_view::npos) {
        std::int32_t week = 0;
        if (!parse(entry.substr(0, colon), week) || (!first && week <= f.week)) return false;
        f.week = week;
        entry.remove_prefix(colon + 1);
    } else {
        f.week = first ? releaseWeek : f.week + 1;
    }
    if (entry.empty()) return true;
    Fields fields(entry, ',');
    std::string_view field;
    for (std::size_t k = 0; fields.next(field); ++k) {
        std::int32_t change = 0;
        if (k >= f.values.size() || (!field.empty() && !parse(field, change))) return false;
        const std::int64_t value = static_cast<std::int64_t>(f.values[k]) + change;
        if (value < INT32_MIN || value > INT32_MAX) return false;
        f.values[k] = static_cast<std::int32_t>(value);
    }
    return true;
}

// One movie line of the file, once read.
struct MovieLine {
    Movie* movie = nullptr;
    std::vector<GrossFactors> factors;
};

// One movie line: its identifier and at least one entry. False when it is malformed; a movie that is
// unknown leaves `e.movie` empty.
bool readMovie(const MovieManager& movies, std::string_view line, MovieLine& e) {
    Fields entries(line, ';');
    std::string_view id, entry;
    if (!entries.next(id) || !plainID(id) || entries.end()) return false;
    e.movie = movies.getMovie(std::string(id));
    while (entries.next(entry)) {
        GrossFactors next = e.factors.empty() ? GrossFactors{} : e.factors.back();
        if (!readEntry(entry, e.factors.empty(), e.movie == nullptr ? -1 : e.movie->releaseWeek, next)) return false;
        e.factors.push_back(next);
    }
    return true;
}

// Movie lines read as one task.
constexpr std::size_t LINES_PER_TASK = 128;

}  // namespace

void GrossCausesFile::appendHead(std::string& out, const GameManager& gm) {
    out.reserve(out.size() + 64 * (gm.movieManager.marketWeeks.size() + 1));
    out += header();
    out += '\n';
    out += WEEKS;
    out += '\n';
    for (const MarketWeek& week : gm.movieManager.marketWeeks)
        if (week.leaderID.empty() || plainID(week.leaderID)) writeWeek(out, week);
    out += MOVIES;
    out += '\n';
}

void GrossCausesFile::appendMovies(std::string& out, const GameManager& gm, std::size_t first, std::size_t last) {
    const auto& movies = gm.movieManager.allMovies;
    const auto begin = movies.begin() + static_cast<std::ptrdiff_t>(std::min(first, movies.size()));
    const auto end = movies.begin() + static_cast<std::ptrdiff_t>(std::min(last, movies.size()));
    // Sized once, from about what an entry takes.
    std::size_t entries = 0;
    for (auto it = begin; it != end; ++it) entries += it->second->grossFactors.size();
    out.reserve(out.size() + 16 * entries);
    for (auto it = begin; it != end; ++it)
        if (!it->second->grossFactors.empty() && plainID(it->first)) writeMovie(out, it->first, *it->second);
}

std::string GrossCausesFile::text(const GameManager& gm) {
    std::string out;
    appendHead(out, gm);
    appendMovies(out, gm, 0, gm.movieManager.allMovies.size());
    return out;
}

bool GrossCausesFile::read(GameManager& gm, std::string_view text) {
    std::vector<MarketWeek> weeks;
    std::vector<std::string_view> movieLines;
    // Line by line as they come, so that a file of blank lines costs no memory. The weeks are read here;
    // the movie lines, most of the file, are only gathered.
    bool ok = true, headed = false;
    std::string_view section;
    FileManager::forEachLine(text, [&](std::string_view raw) {
        const std::string_view line = Parser::trim(raw);
        if (!ok || (headed && line.empty())) return;
        if (!headed) {
            headed = true;
            ok = line == header();
        } else if (line == WEEKS || line == MOVIES) {
            section = line;
        } else if (section == WEEKS) {
            ok = readWeek(line, weeks.emplace_back()) && (weeks.size() == 1 || weeks[weeks.size() - 2].week < weeks.back().week);
        } else if (section == MOVIES) {
            movieLines.push_back(line);
        } else {
            ok = false;
        }
    });
    ok = ok && headed;
    if (!ok) return false;
    // The movie lines are read side by side, in runs of lines. Their causes are worked out only when
    // asked for (LoadedCauses): at year 50, explaining every past gross would be most of a load.
    std::vector<MovieLine> movies(movieLines.size());
    std::vector<char> malformed((movieLines.size() + LINES_PER_TASK - 1) / LINES_PER_TASK, 0);
    const bool ran = ParallelTasks::run(malformed.size(), [&](std::size_t task) {
        const std::size_t end = std::min(movieLines.size(), (task + 1) * LINES_PER_TASK);
        for (std::size_t k = task * LINES_PER_TASK; k < end; ++k) {
            if (!readMovie(gm.movieManager, movieLines[k], movies[k])) {
                malformed[task] = 1;
                return;
            }
            if (movies[k].movie == nullptr) movies[k].factors = {};  // an unknown movie's entries are only checked
        }
    });
    if (!ran || std::find(malformed.begin(), malformed.end(), 1) != malformed.end()) return false;
    for (MovieLine& line : movies) {
        if (line.movie == nullptr) continue;
        line.movie->grossFactors = std::move(line.factors);
        line.movie->grossCauses.clear();
        line.movie->unexplained = static_cast<std::uint32_t>(line.movie->grossFactors.size());
    }
    gm.movieManager.marketWeeks = std::move(weeks);
    return true;
}

}  // namespace backlot
