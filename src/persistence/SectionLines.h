#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/Parser.h"

namespace backlot {

// The lines of one registry's section of a save: every trimmed line that is not blank, of one or more
// pieces of the save's text, in order. Only the pieces are kept, never a list of the lines, so a
// section of any length costs a few bytes beside its text; the text must outlive it. Lines already
// split apart (the filtered lines of a data file) can stand in for the pieces: each is then one line,
// as it is, blank or not.
class SectionLines {
public:
    // Where a line starts: the piece, and the byte in it.
    struct Position {
        std::size_t piece = 0, offset = 0;
        bool operator==(const Position&) const = default;
    };

    SectionLines() = default;
    explicit SectionLines(std::vector<std::string_view> lines) : pieces(std::move(lines)), split(false) {}

    // Appends the lines of `text`, whole lines each ending in a line feed or at the end of `text`; a
    // piece without a line that is not blank is not kept. Only for a section made of pieces of text.
    void add(std::string_view text);

    Position begin() const { return {}; }
    Position end() const { return {pieces.size(), 0}; }
    // The first line start at least `bytes` (at least 1) of text after `from`, or end().
    Position advance(Position from, std::size_t bytes) const;

    // Calls fn(line) for every line from `from` up to `to`, in order, while fn returns true; false when
    // fn stopped it.
    template <class Fn>
    bool forEach(Position from, Position to, Fn&& fn) const {
        for (Position at = from; at.piece < to.piece || (at.piece == to.piece && at.offset < to.offset);
             ++at.piece, at.offset = 0) {
            const std::string_view piece = pieces[at.piece];
            if (!split) {
                if (!fn(piece)) return false;
                continue;
            }
            std::string_view text = piece.substr(at.offset, (at.piece == to.piece ? to.offset : piece.size()) - at.offset);
            while (!text.empty()) {
                const std::size_t end = std::min(text.find('\n'), text.size());
                const std::string_view line = Parser::trim(text.substr(0, end));
                text.remove_prefix(std::min(end + 1, text.size()));
                if (!line.empty() && !fn(line)) return false;
            }
        }
        return true;
    }
    template <class Fn>
    bool forEach(Fn&& fn) const {
        return forEach(begin(), end(), fn);
    }

private:
    std::vector<std::string_view> pieces;
    // Whether the pieces are text to split into trimmed lines, or lines as they are.
    bool split = true;
};

}  // namespace backlot
