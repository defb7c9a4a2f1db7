#include "news/NewsFeed.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <sstream>

namespace backlot {
namespace {

// How much an item says to a player choosing three headlines: records and wins first, the weekly
// routine of releases and signings last.
constexpr std::array<int, NewsItem::KIND_COUNT> HEADLINE_RANK = {
    6,  // release
    5,  // opening
    4,  // top ten
    7,  // script
    3,  // festival sale
    2,  // auction
    8,  // signing
    3,  // nominations
    1,  // award
    2,  // bail-out
    1,  // prestige
    5,  // retirement
    4,  // sequel
    0,  // record
    0,  // career: the board's review and the player's milestones
};

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void NewsFeed::add(NewsItem item) {
    std::replace_if(item.text.begin(), item.text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // Items come in week order but for a few dated a week on (the award shows'): the first item of a
    // later week is found from the back.
    auto at = items.end();
    while (at != items.begin() && std::prev(at)->week > item.week) --at;
    const NewsItem& added = *items.insert(at, std::move(item));
    if (listener) listener(added);
}

void NewsFeed::redate(const std::function<std::int32_t(const NewsItem&)>& weekOf) {
    for (NewsItem& item : items) item.week = weekOf(item);
    std::stable_sort(items.begin(), items.end(), [](const NewsItem& a, const NewsItem& b) { return a.week < b.week; });
}

void NewsFeed::prune(std::int32_t week) {
    while (!items.empty() && items.front().week <= week - KEPT_WEEKS) items.pop_front();
}

std::string NewsFeed::text() const {
    std::string out;
    for (const NewsItem& item : items) {
        out += item.output();
        out += '\n';
    }
    return out;
}

bool NewsFeed::load(std::string_view text) {
    items.clear();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        std::optional<NewsItem> item = NewsItem::load(line);
        if (!item) {
            items.clear();
            return false;
        }
        items.push_back(std::move(*item));
    }
    return true;
}

bool NewsFeed::passes(const NewsItem& item, Filter filter) {
    switch (filter) {
        case Filter::Mine: return item.mine;
        case Filter::Rivals: return !item.mine;
        case Filter::All: break;
    }
    return true;
}

std::vector<const NewsItem*> NewsFeed::newestFirst(const Query& query) const {
    std::vector<std::string> words;
    std::istringstream split(lowerCase(query.words));
    for (std::string word; split >> word;) words.push_back(std::move(word));
    std::vector<const NewsItem*> out;
    out.reserve(items.size());
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!passes(*it, query.filter) || (query.kind && it->kind != *query.kind)) continue;
        if (!words.empty()) {
            const std::string text = lowerCase(it->text);
            if (!std::all_of(words.begin(), words.end(),
                             [&text](const std::string& word) { return text.find(word) != std::string::npos; }))
                continue;
        }
        out.push_back(&*it);
    }
    return out;
}

std::vector<const NewsItem*> NewsFeed::headlines(std::int32_t fromWeek, std::size_t n) const {
    std::vector<const NewsItem*> recent;
    for (auto it = items.rbegin(); it != items.rend() && it->week >= fromWeek; ++it) recent.push_back(&*it);
    // Stable: newest first stays the order among equals.
    std::stable_sort(recent.begin(), recent.end(), [](const NewsItem* a, const NewsItem* b) {
        if (a->mine != b->mine) return a->mine;
        return HEADLINE_RANK[static_cast<std::size_t>(a->kind)] < HEADLINE_RANK[static_cast<std::size_t>(b->kind)];
    });
    // One headline per kind, so that a week of releases does not fill the front page.
    std::vector<const NewsItem*> chosen;
    std::array<bool, NewsItem::KIND_COUNT> taken{};
    for (const NewsItem* item : recent) {
        if (chosen.size() == n) break;
        bool& kindTaken = taken[static_cast<std::size_t>(item->kind)];
        if (kindTaken) continue;
        kindTaken = true;
        chosen.push_back(item);
    }
    return chosen;
}

}  // namespace backlot
