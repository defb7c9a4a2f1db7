#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Parser.h"

namespace backlot {

// Builds save text field by field at the end of one growing buffer: it puts the commas between the
// fields, the brackets around groups ([ ]) and lists ({ }), a line feed after each line, and writes
// numbers in their saved forms (Parser's). Records append themselves through it, so a whole save is
// built in one buffer, without a string per record or per field. Record and registry headers
// forward-declare the class; only .cpp files include this header.
class SaveWriter {
public:
    SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Makes room for `bytes` characters in all, so that text up to that size is built without growing.
    void reserve(std::size_t bytes);
    // The text written so far.
    std::string_view view() const { return {buffer.get(), used}; }
    // The text written so far; the writer starts again empty.
    std::string take();
    // Starts again empty, keeping the room already made.
    void clear() {
        used = 0;
        first = true;
    }

    // A scalar as it stands (an empty text is an empty field, as for an absent sub-record).
    SaveWriter& text(std::string_view value) {
        char* at = field(value.size());
        if (!value.empty()) std::memcpy(at, value.data(), value.size());
        used = static_cast<std::size_t>(at - buffer.get()) + value.size();
        return *this;
    }
    SaveWriter& integer(std::int64_t value) {
        done(Parser::writeInt(field(Parser::INT_CHARS), value));
        return *this;
    }
    // A decimal in the "0.000" form.
    SaveWriter& decimal(double value) {
        done(Parser::writeFloat(field(Parser::FLOAT_CHARS), value));
        return *this;
    }
    // An empty field.
    SaveWriter& empty() { return text({}); }

    SaveWriter& openGroup() { return open('['); }
    SaveWriter& closeGroup() { return close(']'); }
    SaveWriter& openList() { return open('{'); }
    SaveWriter& closeList() { return close('}'); }

    // Ends the current line; the next field starts a new one.
    SaveWriter& endLine() {
        put('\n');
        first = true;
        return *this;
    }
    // A whole line given as text (a section marker), with its line feed.
    SaveWriter& line(std::string_view value);
    // Text already made of whole lines, each with its line feed, as it stands.
    SaveWriter& lines(std::string_view text);

    // Every record of a registry map (identifier to owned record), a line each, in the map's order.
    template <class Map>
    SaveWriter& records(const Map& map) {
        for (const auto& [id, record] : map) {
            record->output(*this);
            endLine();
        }
        return *this;
    }

    // The text a record's output(SaveWriter&) writes.
    template <class Record>
    static std::string textOf(const Record& record) {
        SaveWriter writer;
        record.output(writer);
        return writer.take();
    }
    // Text written line by line, split back into its lines (without their line feeds).
    static std::vector<std::string> splitLines(std::string_view text);

private:
    // Room for `bytes` more characters after the text.
    char* room(std::size_t bytes) {
        if (capacity - used < bytes) grow(bytes);
        return buffer.get() + used;
    }
    void grow(std::size_t bytes);
    // Starts a field of at most `bytes` characters: a comma first unless it is the first of its line,
    // group or list. Returns where the field's own characters go.
    char* field(std::size_t bytes) {
        char* at = room(bytes + 1);
        if (!first) *at++ = ',';
        first = false;
        return at;
    }
    void done(const char* end) { used = static_cast<std::size_t>(end - buffer.get()); }
    void put(char c) {
        *room(1) = c;
        ++used;
    }
    SaveWriter& open(char bracket) {
        char* at = field(1);
        *at = bracket;
        done(at + 1);
        first = true;
        return *this;
    }
    SaveWriter& close(char bracket) {
        put(bracket);
        first = false;  // the group or list was a field of its own
        return *this;
    }

    // `capacity` characters, of which the first `used` are text; the rest is spare room, never
    // initialised (a save's buffer is megabytes).
    std::unique_ptr<char[]> buffer;
    std::size_t capacity = 0;
    std::size_t used = 0;
    bool first = true;
};

}  // namespace backlot
