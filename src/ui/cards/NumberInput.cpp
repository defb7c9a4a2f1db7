/*
 * Converts typed text to numbers and back. Both parsers trim outer blanks and then demand that the
 * whole remaining text is a number, giving nullopt otherwise.
 */
#include "ui/cards/NumberInput.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace backlot {
namespace {

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " 12 " first is 1 and last is 2, so the length is 2.
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<double> NumberInput::parseDecimal(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // Trailing text such as "5x" fails the end test, and isfinite refuses "inf" and "nan", which
    // from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> NumberInput::parseWhole(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.5" stops at the dot and is refused, as is a number too large for int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string NumberInput::format(double value) { return fmt::format("{}", value); }

}  // namespace backlot
