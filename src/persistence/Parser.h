#pragma once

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
        explicit Fields(std::string_view text);
        // The next field, or false when there is none left.
        bool next(std::string_view& field);

    private:
        std::string_view rest;
        bool done = false;
    };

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

    // Without the white space at both ends.
    static std::string_view trim(std::string_view text);

    // Stores `value` as the enumeration E when it is one of E's `count` values 0 .. count-1.
    template <class E>
    static bool toEnum(std::int32_t value, int count, E& out) {
        if (value < 0 || value >= count) return false;
        out = static_cast<E>(value);
        return true;
    }
};

}  // namespace backlot
