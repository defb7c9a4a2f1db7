/*
 * Splits a line at its commas and converts single fields to numbers on request. The fields are
 * views into the caller's text, not copies, so that text must outlive the object.
 */
#include "core/TextFields.h"

#include <charconv>
#include <cmath>

namespace backlot {

TextFields::TextFields(std::string_view text) : line(text) {
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // Empty fields are kept: "a,,b," gives four, the second and last empty, and an empty line
        // gives one.
        fields.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

std::string_view TextFields::rest(std::size_t i) const {
    if (i >= fields.size()) return {};
    // The field's offset is its distance from the start of the line, as both views share one
    // buffer.
    return line.substr(static_cast<std::size_t>(fields[i].data() - line.data()));
}

std::optional<double> TextFields::number(std::size_t i) const {
    if (i >= fields.size() || fields[i].empty()) return std::nullopt;
    double value = 0;
    const char* last = fields[i].data() + fields[i].size();
    const auto [ptr, ec] = std::from_chars(fields[i].data(), last, value);
    // The whole field must be a number, so "12x" is refused; from_chars also accepts "inf" and
    // "nan", which isfinite turns away.
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> TextFields::integer(std::size_t i) const {
    if (i >= fields.size() || fields[i].empty()) return std::nullopt;
    std::int64_t value = 0;
    const char* last = fields[i].data() + fields[i].size();
    const auto [ptr, ec] = std::from_chars(fields[i].data(), last, value);
    // "3.5" stops at the point and gives none, as does a value beyond 64 bits.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

}  // namespace backlot
