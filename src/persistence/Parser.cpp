#include "persistence/Parser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <system_error>

#include "persistence/SaveWriter.h"

namespace backlot {

namespace {

bool wrappedIn(std::string_view text, char open, char close) {
    return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::string_view inner(std::string_view text) { return text.substr(1, text.size() - 2); }

// A leading '+' is accepted (from_chars does not take one), but not in front of another sign.
std::string_view withoutPlus(std::string_view text) {
    if (text.size() >= 2 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

bool matchFields(std::string_view line, std::string_view pattern, std::vector<Parser::Val>& out) {
    Parser::Fields tokens(Parser::trim(pattern));
    Parser::Fields fields(Parser::trim(line));
    std::string_view token, field;
    for (;;) {
        const bool hasToken = tokens.next(token);
        if (hasToken != fields.next(field)) return false;  // one field more or less than the pattern
        if (!hasToken) return true;
        token = Parser::trim(token);
        field = Parser::trim(field);
        if (token == "%s") {
            out.emplace_back().s.assign(field);
        } else if (token == "%i" || token == "%d") {
            const auto value = Parser::parseInt(field);
            if (!value) return false;
            out.emplace_back().i = *value;
        } else if (token == "%f") {
            const auto value = Parser::parseFloat(field);
            if (!value) return false;
            out.emplace_back().f = *value;
        } else if (wrappedIn(token, '[', ']')) {
            if (!wrappedIn(field, '[', ']')) return false;
            // Nested depth follows the pattern, which is the game's own, so recursion is bounded.
            if (!matchFields(inner(field), inner(token), out.emplace_back().vals)) return false;
        } else if (token == "%ls") {
            if (!wrappedIn(field, '{', '}')) return false;
            auto& words = out.emplace_back().words;
            Parser::Fields elements(field);
            std::string_view element;
            while (elements.next(element)) words.emplace_back(element);
        } else if (field != token) {
            return false;
        }
    }
}

}  // namespace

std::string_view Parser::unwrap(std::string_view text) {
    if (wrappedIn(text, '[', ']')) text = inner(text);
    if (wrappedIn(text, '{', '}')) text = inner(text);
    return text;
}

Parser::Fields::Fields(std::string_view text) : rest(unwrap(text)) {}

bool Parser::Fields::next(std::string_view& field) {
    if (done) return false;
    int depth = 0;  // may go below zero on stray closers; commas then do not split
    const char* data = rest.data();
    const std::size_t size = rest.size();
    for (std::size_t k = 0; k < size; ++k) {
        switch (charKind(data[k])) {
            case CharKind::Plain:
                break;
            case CharKind::Comma:
                if (depth == 0) {
                    field = rest.substr(0, k);
                    rest.remove_prefix(k + 1);
                    return true;
                }
                break;
            case CharKind::Opener:
                ++depth;
                break;
            case CharKind::Closer:
                --depth;
                break;
        }
    }
    done = true;
    if (rest.empty()) return false;
    field = rest;
    return true;
}

std::vector<std::string> Parser::splitString(std::string_view str) {
    std::vector<std::string> out;
    Fields fields(str);
    std::string_view field;
    while (fields.next(field)) out.emplace_back(field);
    return out;
}

void Parser::splitString(std::string_view str, std::vector<std::string_view>& out) {
    out.clear();
    Fields fields(str);
    std::string_view field;
    while (fields.next(field)) out.push_back(field);
}

bool Parser::readLine(std::string_view line, std::string_view matchStr, std::vector<Val>& output) {
    // The line may point into `output` (a field read by an earlier match), so the values are built
    // aside and swapped in; the old values stay aside until the next match, and both vectors keep
    // their capacity from call to call.
    thread_local std::vector<Val> scratch;
    scratch.clear();
    const bool matched = matchFields(line, matchStr, scratch);
    if (matched) {
        output.swap(scratch);
    } else {
        output.clear();
    }
    return matched;
}

std::optional<std::int32_t> Parser::readInt(std::string_view field) {
    field = trim(field);
    if (const auto value = parseInt(field)) return value;  // a plain number: what the matcher would read
    thread_local std::vector<Val> value;
    if (!readLine(field, "%i", value)) return std::nullopt;
    return value[0].i;
}

std::optional<double> Parser::readFloat(std::string_view field) {
    field = trim(field);
    // A plain number, or one group around it: what the matcher would read, without building values.
    if (const auto value = parseFloat(wrappedIn(field, '[', ']') ? trim(inner(field)) : field)) return value;
    thread_local std::vector<Val> value;
    if (!readLine(field, "%f", value)) return std::nullopt;
    return value[0].f;
}

std::string Parser::outputString(const std::vector<std::string>& strings) { return outputString(true, strings); }

std::string Parser::outputString(bool nest, const std::vector<std::string>& strings) {
    SaveWriter writer;
    if (nest) writer.openGroup();
    for (const auto& s : strings) writer.text(s);
    if (nest) writer.closeGroup();
    return writer.take();
}

std::string Parser::outputList(const std::vector<std::string>& strings) {
    SaveWriter writer;
    writer.openList();
    for (const auto& s : strings) writer.text(s);
    writer.closeList();
    return writer.take();
}

std::string Parser::formatFloat(double value) {
    std::array<char, FLOAT_CHARS> buffer;
    return std::string(buffer.data(), writeFloat(buffer.data(), value));
}

char* Parser::writeFloat(char* out, double value) {
    if (!std::isfinite(value)) value = 0;
    // Most saved numbers are modest amounts: print them as whole thousandths, unless the scaled value
    // lies so near a half that the product's own rounding could decide the last digit. Below 1e9 the
    // product is off by less than 0.0001 of a thousandth, so outside that band both round alike.
    if (std::fabs(value) < 1e9) {
        const double scaled = value * 1000.0;
        // std::nearbyint in the default rounding mode, without a library call: below 2^52, adding 2^52
        // leaves no bits below the point, so the sum itself rounds to the nearest integer, ties to even.
        const double rounded = std::copysign((std::fabs(scaled) + 0x1p52) - 0x1p52, scaled);
        if (std::fabs(std::fabs(scaled - rounded) - 0.5) > 0.01) {
            auto units = static_cast<std::int64_t>(rounded);
            if (units < 0) {
                *out++ = '-';
                units = -units;
            }
            out = writeInt(out, units / 1000);
            const auto thousandths = static_cast<int>(units % 1000);
            out[0] = '.';
            out[1] = static_cast<char>('0' + thousandths / 100);
            out[2] = static_cast<char>('0' + thousandths / 10 % 10);
            out[3] = static_cast<char>('0' + thousandths % 10);
            return out + 4;
        }
    }
    const char* end = std::to_chars(out, out + FLOAT_CHARS, value, std::chars_format::fixed, 3).ptr;
    if (std::string_view(out, static_cast<std::size_t>(end - out)) == "-0.000") {
        std::memmove(out, out + 1, 5);  // tiny negatives round to a plain zero
        return out + 5;
    }
    return const_cast<char*>(end);
}

std::optional<std::int32_t> Parser::parseInt(std::string_view text) {
    std::int32_t value = 0;
    if (readShortInt(text, value) == text.size() && !text.empty()) return value;
    text = withoutPlus(text);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> Parser::parseFloat(std::string_view text) {
    double value = 0;
    if (readThousandths(text, value) == text.size() && !text.empty()) return value;
    text = withoutPlus(text);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace backlot
