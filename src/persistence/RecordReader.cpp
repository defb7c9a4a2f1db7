/*
 * Prepares a reader for one trimmed line: matched mode hands it to the field splitter, direct mode
 * unwraps it and starts a top level without a closer.
 */
#include "persistence/RecordReader.h"

namespace backlot {

RecordReader::RecordReader(std::string_view line, Mode how) : mode(how) {
    const std::string_view text = Parser::trim(line);
    if (mode == Mode::Matched) {
        fields = Parser::Fields(text);
        return;
    }
    const std::string_view level = Parser::unwrap(text);
    startLevel(level.data(), level.data() + level.size(), nullptr, 0, false);
}

RecordReader RecordReader::matchedLine(std::string_view text) { return RecordReader(text, Mode::Matched); }

}  // namespace backlot
