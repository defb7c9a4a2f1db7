#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace backlot {

// A small set kept as one sorted vector: the same ascending walk as std::set, with one allocation in
// all instead of one per element, for the few values a record holds.
template <class T>
class FlatSet {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    FlatSet() = default;
    FlatSet(std::initializer_list<T> values) {
        for (const T& value : values) insert(value);
    }

    // False when the value was already there.
    bool insert(const T& value) {
        const auto at = std::lower_bound(items.begin(), items.end(), value);
        if (at != items.end() && !(value < *at)) return false;
        items.insert(at, value);
        return true;
    }
    bool contains(const T& value) const { return std::binary_search(items.begin(), items.end(), value); }
    void clear() { items.clear(); }
    bool empty() const { return items.empty(); }
    std::size_t size() const { return items.size(); }
    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }

    bool operator==(const FlatSet&) const = default;

private:
    std::vector<T> items;
};

}  // namespace backlot
