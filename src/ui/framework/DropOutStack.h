#pragma once

#include <cstddef>
#include <list>
#include <optional>

namespace backlot {

// A bounded stack: pushing beyond maxSize drops the oldest entry at the bottom.
template <typename T>
class DropOutStack {
public:
    explicit DropOutStack(std::size_t maxSize) : maxSize(maxSize) {}

    void Push(T item) {
        items.push_back(std::move(item));
        if (items.size() > maxSize) items.pop_front();
    }
    std::optional<T> Pop() {
        if (items.empty()) return std::nullopt;
        std::optional<T> top(std::move(items.back()));
        items.pop_back();
        return top;
    }
    T* Peek() { return items.empty() ? nullptr : &items.back(); }
    const T* Peek() const { return items.empty() ? nullptr : &items.back(); }
    // The oldest entry still kept.
    const T* Bottom() const { return items.empty() ? nullptr : &items.front(); }
    void Clear() { items.clear(); }
    std::size_t Count() const { return items.size(); }

    const std::size_t maxSize;

private:
    std::list<T> items;
};

}  // namespace backlot
