/*
 * Holds the contest's accounts, recent releases and closures, and turns them into lines of text
 * and back. The getters answer for studios without an account too. text() and parse() must agree
 * on keys and field order, since one reads what the other writes. Parsing is all or nothing: a
 * malformed line among the known keys discards the whole ledger.
 */
#include "rules/ContestLedger.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/KeyValueLines.h"
#include "core/TextFields.h"

namespace backlot {
namespace {

// NaN fails the comparison with itself, and the bounds shut out the infinities.
bool finite(double value) { return value == value && value < 1e300 && value > -1e300; }

// Checked before the narrowing cast, which would otherwise change a week that is too large.
bool fitsAWeek(std::int64_t week) {
    return week >= std::numeric_limits<std::int32_t>::min() && week <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

// Uses find, so asking about an unknown studio gives 0 and adds no account; the two getters below
// do the same.
double ContestLedger::debt(const std::string& studioID) const {
    const auto it = accounts.find(studioID);
    return it == accounts.end() ? 0.0 : it->second.debt;
}

double ContestLedger::scale(const std::string& studioID) const {
    const auto it = accounts.find(studioID);
    return it == accounts.end() ? 0.0 : it->second.scale;
}

double ContestLedger::record(const std::string& studioID) const {
    const auto it = accounts.find(studioID);
    return it == accounts.end() ? 0.0 : it->second.record;
}

bool ContestLedger::closed(const std::string& studioID) const {
    return std::any_of(closures.begin(), closures.end(), [&](const Closure& c) { return c.studioID == studioID; });
}

// Genre lines are written even when their value is 0, the bankrupt line only when a week is set. A
// closure without a successor ends in a comma, as in "closed=120,abc,", and so keeps its three
// fields.
std::string ContestLedger::text() const {
    std::string out;
    for (const auto& [id, account] : accounts)
        out += fmt::format("account={},{},{},{}\n", id, account.debt, account.record, account.scale);
    for (std::size_t g = 0; g < GENRES; ++g) out += fmt::format("genre={},{}\n", g, recentReleases[g]);
    for (const Closure& c : closures) out += fmt::format("closed={},{},{}\n", c.week, c.studioID, c.successorID);
    if (playerBankruptWeek) out += fmt::format("bankrupt={}\n", *playerBankruptWeek);
    return out;
}

std::optional<ContestLedger> ContestLedger::parse(std::string_view text) {
    ContestLedger ledger;
    const bool read = KeyValueLines::forEach(text, [&ledger](std::string_view key, std::string_view value) {
        const TextFields f(value);
        if (key == "account") {
            // A ledger written before studios kept a scale has three fields; theirs starts at zero.
            const auto debt = f.number(1), record = f.number(2), scale = f.number(3);
            if ((f.size() != 3 && f.size() != 4) || f[0].empty() || !debt || !record || (f.size() == 4 && !scale) ||
                !finite(*debt) || !finite(*record) || (scale && !finite(*scale)))
                return false;
            // A second line for the same studio replaces the first.
            ledger.accounts[std::string(f[0])] = Account{.debt = *debt, .record = *record, .scale = scale.value_or(0)};
        } else if (key == "genre") {
            const auto g = f.integer(0);
            const auto recent = f.number(1);
            // The range check comes before the value is used as an array index.
            if (f.size() != 2 || !g || *g < 0 || *g >= static_cast<std::int64_t>(GENRES) || !recent || !finite(*recent))
                return false;
            ledger.recentReleases[static_cast<std::size_t>(*g)] = *recent;
        } else if (key == "closed") {
            const auto week = f.integer(0);
            // The closed studio's id is required, while the successor's may be blank, as it is
            // when none was founded.
            if (f.size() != 3 || !week || !fitsAWeek(*week) || f[1].empty()) return false;
            ledger.closures.push_back({static_cast<std::int32_t>(*week), std::string(f[1]), std::string(f[2])});
        } else if (key == "bankrupt") {
            const auto week = f.integer(0);
            if (f.size() != 1 || !week || !fitsAWeek(*week)) return false;
            ledger.playerBankruptWeek = static_cast<std::int32_t>(*week);
        }
        // Unknown keys also end up here and are skipped without an error.
        return true;
    });
    // Known keys that do not appear leave their defaults, so an empty account list is valid.
    if (!read) return std::nullopt;
    return ledger;
}

}  // namespace backlot
