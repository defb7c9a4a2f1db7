#pragma once

#include <functional>
#include <string_view>

namespace backlot {

// The text form of the files kept beside a save's body (the founding choices, a Contest ledger, the
// career): one "key=value" line each, whose value is read with TextFields.
struct KeyValueLines {
    // Calls `read(key, value)` for each line in order, blank lines skipped and a carriage return before
    // the line feed dropped; false at the first line without '=' or that `read` refuses.
    static bool forEach(std::string_view text,
                        const std::function<bool(std::string_view key, std::string_view value)>& read);
};

}  // namespace backlot
