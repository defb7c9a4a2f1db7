#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backlot {

// Numbers typed into the window's fields, read the same way whatever the system's locale: "." is the
// decimal separator, blanks around the number are ignored, and anything else (letters, a second
// number, "inf" or "nan") is not a number.
struct NumberInput {
    static std::optional<double> parseDecimal(std::string_view text);
    // A whole number: a decimal such as "12.5" is not one.
    static std::optional<int> parseWhole(std::string_view text);
    // The shortest text that reads back as `value` ("150", "12.5").
    static std::string format(double value);
};

}  // namespace backlot
