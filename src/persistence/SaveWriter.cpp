/*
 * Holds the writer's buffer growth, the hand-over of finished text, and whole-line input and
 * splitting; the inline field methods reach grow() through room() when the spare space runs out.
 */
#include "persistence/SaveWriter.h"

#include <algorithm>

namespace backlot {

void SaveWriter::reserve(std::size_t bytes) {
    if (bytes <= capacity) return;
    std::unique_ptr<char[]> larger(new char[bytes]);  // left uninitialised on purpose
    if (used > 0) std::memcpy(larger.get(), buffer.get(), used);
    buffer = std::move(larger);
    capacity = bytes;
}

// The text is copied out before clear() resets the count, and the buffer itself stays with the
// writer for the next text.
std::string SaveWriter::take() {
    std::string text(view());
    clear();
    return text;
}

void SaveWriter::grow(std::size_t bytes) {
    // Doubling keeps the cost of growing proportional to the text; the first step is big enough for
    // most single records.
    reserve(std::max({used + bytes, capacity * 2, std::size_t{512}}));
}

SaveWriter& SaveWriter::line(std::string_view value) {
    text(value);
    return endLine();
}

SaveWriter& SaveWriter::lines(std::string_view value) {
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!value.empty()) std::memcpy(room(value.size()), value.data(), value.size());
    used += value.size();
    first = true;
    return *this;
}

std::vector<std::string> SaveWriter::splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const void* found = std::memchr(text.data(), '\n', text.size());
        const std::size_t end =
            found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
        lines.emplace_back(text.substr(0, end));
        // A closing line feed starts no further line, but a blank line inside is kept: "a\n\nb\n"
        // gives "a", "" and "b".
        text.remove_prefix(found ? end + 1 : end);
    }
    return lines;
}

}  // namespace backlot
