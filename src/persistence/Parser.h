#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backlot {

// The save text syntax: a line is comma-separated fields; a field is a scalar, empty, a group
// [f1,f2,...] or a list {e1,e2,...}. There is no quoting or escaping. Numbers are written and read
// without regard to the process locale.
struct Parser {
    // One matched field of readLine.
    struct Val {
        std::int32_t i = 0;              // %i / %d
        double f = 0;                    // %f
        std::string s;                   // %s
        std::vector<Val> vals;           // a nested [ ] group
        std::vector<std::string> words;  // the elements of a %ls list, unparsed
    };

    // Walks the top-level fields of a text without copying it. One outer group, one outer list, or a
    // group with a list at its outside is unwrapped first. A trailing empty field is dropped; leading
    // and inner empty fields are kept. The views point into the text given to the constructor.
    class Fields {
    public:
        Fields() = default;  // no fields
        explicit Fields(std::string_view text);
        // The next field, or false when there is none left.
        bool next(std::string_view& field);

    private:
        std::string_view rest;
        bool done = false;
    };

    // How the field scanners see a character: commas split fields, openers and closers nest them.
    enum class CharKind : unsigned char { Plain, Comma, Opener, Closer };
    static CharKind charKind(char c) { return CHAR_KINDS[static_cast<unsigned char>(c)]; }

    // The text without one outer group, then without one outer list (what Fields walks).
    static std::string_view unwrap(std::string_view text);

    static std::vector<std::string> splitString(std::string_view str);
    // Same fields as views into `str`; `out` is cleared first (its capacity is reused).
    static void splitString(std::string_view str, std::vector<std::string_view>& out);

    // Matches `line` against `matchStr`, a comma pattern of %s, %i, %d, %f, %ls, nested [ ] groups
    // and literal tokens. On success `output` holds one value per type field in pattern order; on
    // failure it is empty. `line` may be a text held in `output`. Never throws.
    static bool readLine(std::string_view line, std::string_view matchStr, std::vector<Val>& output);

    // One field matched against the single pattern %i or %f: the same result as readLine with that
    // pattern, with a fast path for plain numbers (and for a number in one group, for %f).
    static std::optional<std::int32_t> readInt(std::string_view field);
    static std::optional<double> readFloat(std::string_view field);

    // The writer's builders: fields joined with commas, wrapped in [ ] (a group) or { } (a list).
    // Records write their lines field by field through SaveWriter, which these builders use too.
    static std::string outputString(const std::vector<std::string>& strings);
    static std::string outputString(bool nest, const std::vector<std::string>& strings);
    static std::string outputList(const std::vector<std::string>& strings);

    // Decimals as "0.000": at least one digit before the point and exactly three after it. A
    // non-finite value has no saved form and is written as 0.000 so that the save stays readable.
    static std::string formatFloat(double value);
    // The most characters writeFloat and writeInt write.
    static constexpr std::size_t FLOAT_CHARS = 330;  // fixed notation of the largest double: 309 digits
    static constexpr std::size_t INT_CHARS = 20;
    // formatFloat's text, and a plain decimal integer, written at `out` (which has room for them);
    // both return the end of what they wrote.
    static char* writeFloat(char* out, double value);
    static char* writeInt(char* out, std::int64_t value) { return std::to_chars(out, out + INT_CHARS, value).ptr; }
    // A whole field as a 32-bit decimal integer with an optional sign.
    static std::optional<std::int32_t> parseInt(std::string_view text);
    // A whole field as a finite decimal number with an optional sign and exponent.
    static std::optional<double> parseFloat(std::string_view text);

    // The forms the writer uses, read from the front of `text`: the number of characters taken, 0 when
    // `text` does not begin with one. A short integer is an optional '-' and one to nine digits;
    // thousandths are an optional '-', one to twelve digits, '.' and three digits. Both are exact, so
    // they give what parseInt and parseFloat give for the same characters.
    static std::size_t readShortInt(std::string_view text, std::int32_t& value) {
        const bool negative = !text.empty() && text[0] == '-';
        std::size_t k = negative ? 1 : 0;
        const std::size_t first = k;
        std::int32_t units = 0;
        for (; k < text.size() && k - first < 9 && isDigit(text[k]); ++k) units = units * 10 + (text[k] - '0');
        if (k == first) return 0;
        value = negative ? -units : units;
        return k;
    }
    static std::size_t readThousandths(std::string_view text, double& value) {
        const bool negative = !text.empty() && text[0] == '-';
        std::size_t k = negative ? 1 : 0;
        const std::size_t first = k;
        std::int64_t units = 0;
        for (; k < text.size() && k - first < 12 && isDigit(text[k]); ++k) units = units * 10 + (text[k] - '0');
        if (k == first || text.size() - k < 4 || text[k] != '.' || !isDigit(text[k + 1]) || !isDigit(text[k + 2]) ||
            !isDigit(text[k + 3]))
            return 0;
        units = units * 1000 + (text[k + 1] - '0') * 100 + (text[k + 2] - '0') * 10 + (text[k + 3] - '0');
        // One correctly rounded division of two exact values: the double nearest the decimal.
        const double magnitude = static_cast<double>(units) / 1000.0;
        value = negative ? -magnitude : magnitude;
        return k + 4;
    }

    // Without the white space at both ends.
    static std::string_view trim(std::string_view text) {
        while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
        while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
        return text;
    }

    // Stores `value` as the enumeration E when it is one of E's `count` values 0 .. count-1.
    template <class E>
    static bool toEnum(std::int32_t value, int count, E& out) {
        if (value < 0 || value >= count) return false;
        out = static_cast<E>(value);
        return true;
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

    static constexpr std::array<CharKind, 256> CHAR_KINDS = [] {
        std::array<CharKind, 256> kinds{};
        kinds[static_cast<unsigned char>(',')] = CharKind::Comma;
        kinds[static_cast<unsigned char>('[')] = kinds[static_cast<unsigned char>('{')] = CharKind::Opener;
        kinds[static_cast<unsigned char>(']')] = kinds[static_cast<unsigned char>('}')] = CharKind::Closer;
        return kinds;
    }();
};

}  // namespace backlot
