#include "persistence/GrossCausesFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

#include "core/GameManager.h"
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
    if (week.reachSum >= 0 && week.trendSum >= 0)
        for (std::int64_t sum : {week.reachSum, week.trendSum}) {
            out += ',';
            appendInt(out, sum);
        }
    if (week.reachSum >= 0 && week.trendSum >= 0 && week.seasonSum >= 0 && week.ratingRuntimeSum >= 0)
        for (std::int64_t sum : {week.seasonSum, week.ratingRuntimeSum}) {
            out += ',';
            appendInt(out, sum);
        }
    out += '\n';
}

bool readWeek(std::string_view line, MarketWeek& week) {
    Fields fields(line, ',');
    std::string_view leader;
    if (!fields.number(week.week) || !fields.number(week.moviesInTheaters) || !fields.next(leader)) return false;
    week.leaderID = leader;
    if (!fields.number(week.reachTotal) || !fields.number(week.franchiseTotal) || !fields.number(week.starTotal) ||
        !fields.number(week.reviewTotal))
        return false;
    // A week written before the average film was kept ends here.
    if (fields.end()) return true;
    if (!fields.number(week.reachSum) || week.reachSum < 0 || !fields.number(week.trendSum) || week.trendSum < 0)
        return false;
    // One written before the average film's season and rating were kept ends here.
    if (fields.end()) return true;
    return fields.number(week.seasonSum) && week.seasonSum >= 0 && fields.number(week.ratingRuntimeSum) &&
           week.ratingRuntimeSum >= 0 && fields.end();
}

void writeMovie(std::string& out, const std::string& id, const Movie& movie) {
    out += id;
    // Each entry is written into a buffer of the most it can take, then appended whole.
    std::array<char, 2 + (GrossFactors::COUNT + 1) * (Parser::INT_CHARS + 1)> entry;
    const GrossFactors* before = nullptr;
    for (const GrossFactors& f : movie.grossFactors) {
        char* at = entry.data();
        *at++ = ';';
        if (f.week != (before == nullptr ? movie.releaseWeek : before->week + 1)) {
            at = Parser::writeInt(at, f.week);
            *at++ = ':';
        }
        std::array<std::int64_t, GrossFactors::COUNT> change{};
        for (std::size_t k = 0; k < change.size(); ++k)
            change[k] = static_cast<std::int64_t>(f.values[k]) - (before == nullptr ? 0 : before->values[k]);
        std::size_t count = change.size();
        while (count > 0 && change[count - 1] == 0) --count;
        for (std::size_t k = 0; k < count; ++k) {
            if (k > 0) *at++ = ',';
            if (change[k] != 0) at = Parser::writeInt(at, change[k]);
        }
        out.append(entry.data(), static_cast<std::size_t>(at - entry.data()));
        before = &f;
    }
    out += '\n';
}

// One entry, read over `f`, which holds the entry before (or nothing, for the first). An entry without
// a week of its own is the week after the one before; the first of those, without a week, is the
// release week, counted here as 0: `relative` tells that the entry before was counted so, and its
// order against a week given is checked once the release week is known.
bool readEntry(std::string_view entry, bool first, bool& relative, GrossFactors& f) {
    const std::size_t colon = entry.find(':');
    if (colon != std::string_view::npos) {
        std::int32_t week = 0;
        if (!parse(entry.substr(0, colon), week) || (!first && !relative && week <= f.week)) return false;
        f.week = week;
        relative = false;
        entry.remove_prefix(colon + 1);
    } else if (first) {
        f.week = 0;
        relative = true;
    } else if (f.week == INT32_MAX) {
        return false;  // no week comes after the last
    } else {
        ++f.week;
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

// One movie line: its identifier and at least one entry; false when it is malformed.
bool readMovie(std::string_view line, GrossCausesFile::Parsed::MovieLine& m) {
    Fields entries(line, ';');
    std::string_view entry;
    if (!entries.next(m.id) || !plainID(m.id) || entries.end()) return false;
    m.factors.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), ';')));
    bool relative = false;
    while (entries.next(entry)) {
        GrossFactors next = m.factors.empty() ? GrossFactors{} : m.factors.back();
        if (!readEntry(entry, m.factors.empty(), relative, next)) return false;
        if (relative) ++m.fromRelease;
        m.factors.push_back(next);
    }
    return true;
}

// The movie's weeks counted from its release made absolute (an unknown movie's from -1), and the first
// week given after them checked against them; false when it is not later.
bool placeWeeks(std::int32_t releaseWeek, GrossCausesFile::Parsed::MovieLine& m) {
    for (std::size_t k = 0; k < m.fromRelease; ++k) m.factors[k].week += releaseWeek;
    return m.fromRelease == 0 || m.fromRelease == m.factors.size() ||
           m.factors[m.fromRelease].week > m.factors[m.fromRelease - 1].week;
}

// How many lines ahead the movie a line names is fetched into the cache while the factors are handed over.
constexpr std::size_t FETCH_AHEAD = 8;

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

std::optional<GrossCausesFile::Parsed> GrossCausesFile::parse(std::string_view text) {
    Parsed parsed;
    // Line by line as they come, so that a file of blank lines costs no memory.
    bool ok = true, headed = false;
    std::string_view section;
    FileManager::forEachLine(text, [&](std::string_view raw) {
        const std::string_view line = Parser::trim(raw);
        if (!ok || (headed && line.empty())) return;
        std::vector<MarketWeek>& weeks = parsed.weeks;
        if (!headed) {
            headed = true;
            ok = line == header();
        } else if (line == WEEKS || line == MOVIES) {
            section = line;
        } else if (section == WEEKS) {
            ok = readWeek(line, weeks.emplace_back()) && (weeks.size() == 1 || weeks[weeks.size() - 2].week < weeks.back().week);
        } else if (section == MOVIES) {
            ok = readMovie(line, parsed.movies.emplace_back());
        } else {
            ok = false;
        }
    });
    if (!ok || !headed) return std::nullopt;
    return parsed;
}

bool GrossCausesFile::find(const MovieManager& movies, Parsed& parsed) {
    parsed.found.resize(parsed.movies.size());
    for (std::size_t k = 0; k < parsed.movies.size(); ++k) {
        Parsed::MovieLine& line = parsed.movies[k];
        const Movie* movie = parsed.found[k] = movies.getMovie(std::string(line.id));
        if (!placeWeeks(movie == nullptr ? -1 : movie->releaseWeek, line)) return false;
    }
    return true;
}

void GrossCausesFile::apply(GameManager& gm, Parsed parsed) {
    const std::vector<Movie*>& movies = parsed.found;
    // The movies' causes are worked out only when asked for (LoadedCauses): at year 50, explaining every past
    // gross would be most of a load.
    for (std::size_t k = 0; k < movies.size(); ++k) {
        if (k + FETCH_AHEAD < movies.size() && movies[k + FETCH_AHEAD] != nullptr) {
            __builtin_prefetch(&movies[k + FETCH_AHEAD]->grossCauses);
            __builtin_prefetch(&movies[k + FETCH_AHEAD]->unexplained);
        }
        Movie* movie = movies[k];
        if (movie == nullptr) continue;
        movie->grossFactors = std::move(parsed.movies[k].factors);
        movie->grossCauses.clear();
        movie->unexplained = static_cast<std::uint32_t>(movie->grossFactors.size());
    }
    gm.movieManager.marketWeeks = std::move(parsed.weeks);
    const MarketWeek* before = nullptr;
    for (MarketWeek& week : gm.movieManager.marketWeeks) {
        week.follow(before);
        before = &week;
    }
}

bool GrossCausesFile::read(GameManager& gm, std::string_view text) {
    std::optional<Parsed> parsed = parse(text);
    if (!parsed || !find(gm.movieManager, *parsed)) return false;
    apply(gm, std::move(*parsed));
    return true;
}

}  // namespace backlot
