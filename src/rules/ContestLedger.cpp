#include "rules/ContestLedger.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace backlot {
namespace {

// Splits `text` at the commas.
std::vector<std::string_view> fieldsOf(std::string_view text) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t comma = text.find(',');
        fields.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        text.remove_prefix(comma + 1);
    }
}

template <typename T>
bool number(std::string_view text, T& value) {
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), last, value);
    return !text.empty() && ec == std::errc() && ptr == last;
}

bool finite(double value) { return value == value && value < 1e300 && value > -1e300; }

}  // namespace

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
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view key = line.substr(0, eq);
        const std::vector<std::string_view> f = fieldsOf(line.substr(eq + 1));
        if (key == "account") {
            Account account;
            // A ledger written before studios kept a scale has three fields; theirs starts at zero.
            if ((f.size() != 3 && f.size() != 4) || f[0].empty() || !number(f[1], account.debt) ||
                !number(f[2], account.record) || (f.size() == 4 && !number(f[3], account.scale)) ||
                !finite(account.debt) || !finite(account.record) || !finite(account.scale))
                return std::nullopt;
            ledger.accounts[std::string(f[0])] = account;
        } else if (key == "genre") {
            std::size_t g = 0;
            double recent = 0;
            if (f.size() != 2 || !number(f[0], g) || g >= GENRES || !number(f[1], recent) || !finite(recent))
                return std::nullopt;
            ledger.recentReleases[g] = recent;
        } else if (key == "closed") {
            Closure c;
            if (f.size() != 3 || !number(f[0], c.week) || f[1].empty()) return std::nullopt;
            c.studioID = std::string(f[1]);
            c.successorID = std::string(f[2]);
            ledger.closures.push_back(std::move(c));
        } else if (key == "bankrupt") {
            std::int32_t week = 0;
            if (f.size() != 1 || !number(f[0], week)) return std::nullopt;
            ledger.playerBankruptWeek = week;
        }
    }
    return ledger;
}

}  // namespace backlot
