#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace backlot {

// The value of one line of a side file of the save (KeyValueLines): comma-separated fields, read
// without regard to the process locale. The last field may be asked for as the rest of the line,
// commas included (a studio's name, a text).
class TextFields {
public:
    explicit TextFields(std::string_view line);

    std::size_t size() const { return fields.size(); }
    std::string_view operator[](std::size_t i) const { return fields[i]; }
    // The line from field `i` on.
    std::string_view rest(std::size_t i) const;
    std::optional<double> number(std::size_t i) const;
    std::optional<std::int64_t> integer(std::size_t i) const;

private:
    std::string_view line;
    std::vector<std::string_view> fields;
};

}  // namespace backlot
