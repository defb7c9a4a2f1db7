#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "news/NewsItem.h"

namespace backlot {

// The trade news of the last two in-game years, oldest first, with the views the screens page through.
class NewsFeed {
public:
    // Weeks of news kept: two in-game years.
    static constexpr std::int32_t KEPT_WEEKS = 96;

    enum class Filter : std::int32_t { All = 0, Mine, Rivals };

    // What the news screen asks for: whose news, of which kind, and words the text must hold.
    struct Query {
        Filter filter = Filter::All;
        // None: every kind.
        std::optional<NewsItem::Kind> kind;
        // Every word (split at blanks) must appear in the text, in any case; blank: no condition.
        std::string words;
    };

    // Adds the item after every item of its week or earlier, its text kept to one line, and tells the listener.
    void add(NewsItem item);
    // Dates every item in the week `weekOf` gives it, keeping the items of a week in their order.
    void redate(const std::function<std::int32_t(const NewsItem&)>& weekOf);
    // Drops the items older than two years before `week`.
    void prune(std::int32_t week);
    void clear() { items.clear(); }

    // The saved items, one line each, oldest first.
    std::string text() const;
    // Replaces the feed with saved items; at a damaged line the feed is left empty and the answer is false.
    bool load(std::string_view text);

    // The items under the filter, newest first: what the news screen pages through.
    std::vector<const NewsItem*> newestFirst(Filter filter) const { return newestFirst(Query{filter, {}, {}}); }
    std::vector<const NewsItem*> newestFirst(const Query& query) const;
    // Up to `n` items of week `fromWeek` or later, one per kind, the player's own first, then by how much
    // they say, newest first among equals.
    std::vector<const NewsItem*> headlines(std::int32_t fromWeek, std::size_t n) const;

    const std::deque<NewsItem>& all() const { return items; }

    // Called with every item as it is added (the simulator prints them).
    std::function<void(const NewsItem&)> listener;

private:
    static bool passes(const NewsItem& item, Filter filter);

    std::deque<NewsItem> items;
};

}  // namespace backlot
