#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/FileText.h"

namespace backlot {

// The first line of each file saved beside a save's body (SaveFolderFiles::SIDE_FILES): the body's
// length and checksum, so that a side file copied in from another game, or from another save of this
// one, is known not to belong to the body it is found beside, and is read as missing. The line is
// always LINE_BYTES long, so that a side file can be built before its body is done, with room left
// for the line at its front.
struct SideFileTie {
    static constexpr std::string_view MARK = "#body,";
    // MARK, 16 hexadecimal digits of length, a comma, 8 of checksum, a line feed.
    static constexpr std::size_t LINE_BYTES = MARK.size() + 16 + 1 + 8 + 1;

    // The line for `body`, line feed included.
    // With `sideBySide` a long body is checked in pieces on several threads, for a save that waits on
    // the line; a load works it out beside the rest of its work, on one thread.
    static std::string line(const FileText& body, bool sideBySide = false);
    // The side file's text after its first line when that is `expected`; the whole text when it has no
    // tie line at all (a file of an older version, which wrote none); nothing when it is tied to
    // another body.
    static std::optional<std::string_view> untie(std::string_view text, std::string_view expected);
    // The side file's text after its tie line, whichever body that names: for a glance at a save (its
    // summary in a list) that reads no body.
    static std::string_view skip(std::string_view text);
};

}  // namespace backlot
