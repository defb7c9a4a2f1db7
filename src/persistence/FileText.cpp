/*
 * Measures, cuts and joins a text held as views; only joined copies characters.
 */
#include "persistence/FileText.h"

#include <algorithm>

namespace backlot {

std::size_t FileText::size() const {
    std::size_t bytes = 0;
    for (const std::string_view piece : parts) bytes += piece.size();
    return bytes;
}

FileText FileText::head(std::size_t bytes) const {
    FileText out;
    for (const std::string_view piece : parts) {
        if (bytes == 0) break;
        out.add(piece.substr(0, bytes));
        // The minimum keeps the unsigned count from wrapping: for 5 bytes from pieces of 3 and 4,
        // it goes 5, 2, 0.
        bytes -= std::min(bytes, piece.size());
    }
    return out;
}

std::string FileText::joined() const {
    std::string out;
    out.reserve(size());
    for (const std::string_view piece : parts) out += piece;
    return out;
}

}  // namespace backlot
