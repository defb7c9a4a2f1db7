#include "persistence/SectionLines.h"

namespace backlot {

void SectionLines::add(std::string_view text) {
    // A piece holds a line that is not blank exactly when it is not all white space.
    if (Parser::trim(text).empty()) return;
    pieces.push_back(text);
}

SectionLines::Position SectionLines::advance(Position from, std::size_t bytes) const {
    Position at = from;
    while (at.piece < pieces.size()) {
        const std::string_view piece = pieces[at.piece];
        // A line of its own counts its line end too, so that blank ones move on as well.
        const std::size_t left = piece.size() - at.offset + (split ? 0 : 1);
        if (left < bytes || !split) {
            ++at.piece;
            at.offset = 0;
            if (left >= bytes) return at;
            bytes -= left;
            continue;
        }
        // The next line start at or after `bytes` follows the first line feed from one byte before it.
        const std::size_t feed = piece.find('\n', at.offset + bytes - 1);
        if (feed == std::string_view::npos || feed + 1 == piece.size()) return {at.piece + 1, 0};
        return {at.piece, feed + 1};
    }
    return at;
}

}  // namespace backlot
