#pragma once

#include <cstdint>
#include <string_view>

namespace backlot::test {

// 64-bit FNV-1a: pins a long record of a seeded run's outcome as one number a test can hold.
inline std::uint64_t outcomeHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

}  // namespace backlot::test
