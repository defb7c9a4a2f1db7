#include "ui/framework/WorldSeed.h"

#include <charconv>
#include <random>

namespace backlot {

std::optional<std::uint64_t> WorldSeed::parse(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no sign or space, so anything but plain digits is refused.
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

std::uint64_t WorldSeed::fresh() {
    std::random_device entropy;
    return (std::uint64_t{entropy()} << 32) ^ entropy();
}

}  // namespace backlot
