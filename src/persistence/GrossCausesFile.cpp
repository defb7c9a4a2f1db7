#include "persistence/GrossCausesFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <vector>

#include "core/GameManager.h"
#include "core/ParallelTasks.h"
#include "movies/Movie.h"
#include "persistence/FileManager.h"
#include "persistence/Parser.h"
#include "simulation/GrossAttribution.h"
#include "simulation/GrossFactors.h"

namespace backlot {
namespace {

constexpr std::string_view WEEKS = ":WEEKS";
constexpr std::string_view MOVIES = ":MOVIES";

// How far the gross the factors make may be from the recorded one: the factors are rounded, so they
// make it only to within a few thousandths of itself. Only a release week can miss it: the decay of the
// weeks after is the one that makes their gross.
constexpr double RELATIVE_SLACK = 0.01;
constexpr double ABSOLUTE_SLACK = 0.002;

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

struct Explained {
    Movie* movie;
    std::vector<GrossFactors> factors;
    std::vector<GrossCauses> causes;
};

// The causes of the movie's entries, from the weeks of `market`; false when an entry has no recorded
// gross or market week, or its factors do not make the recorded gross.
bool explain(const std::vector<MarketWeek>& market, Explained& e) {
    const Movie& movie = *e.movie;
    e.causes.reserve(e.factors.size());
    for (const GrossFactors& f : e.factors) {
        const std::int64_t index = static_cast<std::int64_t>(f.week) - movie.releaseWeek;
        if (movie.releaseWeek < 0 || index < 0 || index >= static_cast<std::int64_t>(movie.boxOffice.size()))
            return false;
        const auto week = std::lower_bound(market.begin(), market.end(), f.week,
                                           [](const MarketWeek& m, std::int32_t w) { return m.week < w; });
        if (week == market.end() || week->week != f.week) return false;
        const double gross = movie.boxOffice[static_cast<std::size_t>(index)].amount;
        const GrossBreakdown b = f.breakdown(*week, movie, gross);
        if (!(std::fabs(b.floor + b.marketGross - gross) <= ABSOLUTE_SLACK + RELATIVE_SLACK * std::fabs(gross)))
            return false;
        e.causes.push_back(GrossAttribution::explain(b));
    }
    return true;
}

}  // namespace

std::string GrossCausesFile::text(const GameManager& gm) {
    // Sized once, from about what a week and an entry take.
    std::size_t entries = 0;
    for (const auto& [id, movie] : gm.movieManager.allMovies) entries += movie->grossFactors.size();
    std::string out;
    out.reserve(64 * gm.movieManager.marketWeeks.size() + 16 * entries);
    out += header();
    out += '\n';
    out += WEEKS;
    out += '\n';
    for (const MarketWeek& week : gm.movieManager.marketWeeks)
        if (week.leaderID.empty() || plainID(week.leaderID)) writeWeek(out, week);
    out += MOVIES;
    out += '\n';
    for (const auto& [id, movie] : gm.movieManager.allMovies)
        if (!movie->grossFactors.empty() && plainID(id)) writeMovie(out, id, *movie);
    return out;
}

bool GrossCausesFile::read(GameManager& gm, std::string_view text) {
    std::vector<MarketWeek> weeks;
    std::vector<Explained> movies;
    // Line by line as they come, so that a file of blank lines costs no memory.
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
            Fields entries(line, ';');
            std::string_view id, entry;
            // A movie line has its identifier and at least one entry.
            ok = entries.next(id) && plainID(id) && !entries.end();
            Movie* movie = ok ? gm.movieManager.getMovie(std::string(id)) : nullptr;
            std::vector<GrossFactors> factors;
            while (ok && entries.next(entry)) {
                GrossFactors next = factors.empty() ? GrossFactors{} : factors.back();
                ok = readEntry(entry, factors.empty(), movie == nullptr ? -1 : movie->releaseWeek, next);
                factors.push_back(next);
            }
            if (ok && movie != nullptr) movies.push_back({movie, std::move(factors), {}});
        } else {
            ok = false;
        }
    });
    ok = ok && headed;
    if (!ok) return false;
    // Each movie's causes are worked out on their own, side by side: at year 50 that is most of a load.
    std::vector<char> explained(movies.size(), 0);
    if (!ParallelTasks::run(movies.size(), [&](std::size_t k) { explained[k] = explain(weeks, movies[k]) ? 1 : 0; }))
        return false;
    for (std::size_t k = 0; k < movies.size(); ++k) {
        if (explained[k] == 0) continue;
        movies[k].movie->grossFactors = std::move(movies[k].factors);
        movies[k].movie->grossCauses = std::move(movies[k].causes);
    }
    gm.movieManager.marketWeeks = std::move(weeks);
    return true;
}

}  // namespace backlot
