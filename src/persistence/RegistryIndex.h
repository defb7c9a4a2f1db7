#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace backlot {

// A flat, open-addressed look-up table from identifiers to records, for a rebuild that looks up tens
// of thousands of identifiers in a row. It holds views of the registry's own keys, so it is valid only
// while that registry is left alone. An identifier of up to eight characters (the game's own are six)
// is told apart by its hash and length alone, so a look-up reads one cell and never the registry.
template <class T>
class RegistryIndex {
public:
    struct Entry {
        T* record;
        // The record's place in the order it was added.
        std::uint32_t slot;
    };

    // Room for `count` records, the table at most three quarters full.
    explicit RegistryIndex(std::size_t count) {
        cells.resize(std::bit_ceil(count + count / 3 + 2));
        mask = cells.size() - 1;
    }

    // Adds the record under `key` as the next slot; a key already present keeps its first record.
    void add(std::string_view key, T* record) {
        const std::uint64_t hash = hashOf(key);
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Cell& cell = cells[at];
            if (cell.record == nullptr) {
                cell = {hash, record, key.data(), static_cast<std::uint32_t>(key.size()), added};
                break;
            }
            if (matches(cell, hash, key)) break;
        }
        ++added;
    }

    // The entry of `key`; its record is nullptr when the key is unknown.
    Entry find(std::string_view key) const {
        const std::uint64_t hash = hashOf(key);
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Cell& cell = cells[at];
            if (cell.record == nullptr || matches(cell, hash, key)) return {cell.record, cell.slot};
        }
    }
    T* record(std::string_view key) const { return find(key).record; }

    // Slots handed out so far.
    std::uint32_t size() const { return added; }

private:
    static constexpr std::size_t SHORT_KEY = 8;

    // 32 bytes: two cells to a cache line.
    struct Cell {
        std::uint64_t hash = 0;
        T* record = nullptr;
        const char* data = nullptr;
        std::uint32_t size = 0;
        std::uint32_t slot = 0;
    };

    // A short key's bytes taken as one number (from two overlapping reads that cover it, so that no
    // call to copy a variable length is needed) and scrambled by steps that each lose nothing, so that
    // two short keys of one length share a hash only when they are equal.
    static std::uint64_t hashOf(std::string_view key) {
        const std::size_t size = key.size();
        if (size > SHORT_KEY) return std::hash<std::string_view>{}(key);
        const char* data = key.data();
        std::uint64_t packed = 0;
        if (size >= 4) {
            std::uint32_t low = 0, high = 0;
            std::memcpy(&low, data, 4);
            std::memcpy(&high, data + size - 4, 4);
            packed = low | (std::uint64_t{high} << 32);
        } else if (size > 0) {
            const auto byte = [data](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(data[at])}; };
            packed = byte(0) | (byte(size / 2) << 8) | (byte(size - 1) << 16);
        }
        const std::uint64_t hash = packed * 0x9E3779B97F4A7C15ULL;
        return hash ^ (hash >> 32);
    }
    static bool matches(const Cell& cell, std::uint64_t hash, std::string_view key) {
        return cell.hash == hash && cell.size == key.size() &&
               (key.size() <= SHORT_KEY || std::memcmp(cell.data, key.data(), key.size()) == 0);
    }

    std::vector<Cell> cells;
    std::size_t mask = 0;
    std::uint32_t added = 0;
};

}  // namespace backlot
