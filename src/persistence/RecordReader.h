#pragma once

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>

#include "core/Limits.h"
#include "persistence/Parser.h"

namespace backlot {

// Reads the fields of one saved record in order, for the records' own loaders. A record asks for its
// fields one by one (text, numbers, sub-records, lists) and gets the result Parser::readLine would give
// with the record's pattern, the sub-records and list elements each read as a line of their own.
//
// A line in the form the game writes (no spaces around brackets, no trailing comma, brackets that
// pair up) is walked once, left to right: a group or list is entered where it starts rather than cut
// out and split again, and nothing is built but the record's own values. A line in any other form is
// read a second time, field by field with the matcher's own splitting and trimming, and that second
// reading decides; so both ways agree on every input, however damaged.
class RecordReader {
public:
    // Calls `fields(reader)` and checks that every field of the line was taken. `fields` may run twice
    // (see above), so it must set every value it reads and empty a list before filling it.
    template <class Fn>
    static bool read(std::string_view line, Fn&& fields) {
        {
            RecordReader direct(line, Mode::Direct);
            if (fields(direct) && direct.end()) return true;
        }
        RecordReader matched(line, Mode::Matched);
        return fields(matched) && matched.end();
    }

    // A field as text, without the white space around it.
    bool text(std::string& out);
    // A field as a 32-bit decimal integer.
    bool integer(std::int32_t& out);
    // A field as a decimal number.
    bool decimal(double& out);
    // The same, and false when the value lies outside `bounds`.
    bool integer(std::int32_t& out, Bounds<std::int32_t> bounds) { return integer(out) && bounds.contains(out); }
    bool decimal(double& out, Bounds<double> bounds) { return decimal(out) && bounds.contains(out); }
    // An integer field holding one of the `count` values of the enumeration E.
    template <class E>
    bool enumeration(E& out, int count) {
        std::int32_t value = 0;
        return integer(value) && Parser::toEnum(value, count, out);
    }

    // A field holding a sub-record, written as a group: `fields(reader)` reads it, and must take all of it.
    template <class Fn>
    bool record(Fn&& fields) {
        RecordReader sub;
        return enter(sub) && fields(sub) && leave(sub);
    }
    // The same for a sub-record that may be absent: an empty field or [] sets `present` to false and
    // skips `fields`.
    template <class Fn>
    bool optionalRecord(bool& present, Fn&& fields) {
        RecordReader sub;
        if (!enterOptional(sub, present)) return false;
        return !present || (fields(sub) && leave(sub));
    }
    // A { } list: `element(reader)` is called for each element in turn and must take all of it.
    template <class Fn>
    bool list(Fn&& element) {
        RecordReader items;
        if (!openList(items)) return false;
        for (;;) {
            RecordReader item;
            bool more = false;
            if (!items.nextElement(item, more)) return false;
            if (!more) return closeList(items);
            if (!element(item) || !items.leave(item)) return false;
        }
    }

    // True when no field is left.
    bool end();

private:
    // Direct walks the game's own form once; Matched splits and trims as the matcher does.
    enum class Mode : unsigned char { Direct, Matched };

    RecordReader() = default;
    RecordReader(std::string_view line, Mode mode);

    // The next field as the matcher sees it: trimmed, and in the direct walk a plain one only.
    bool scalar(std::string_view& out);
    // A numeric field: `readDirect` takes the writer's own form in place, `parse` any other spelling.
    template <class T>
    bool number(T& out, std::size_t (*readDirect)(std::string_view, T&), std::optional<T> (*parse)(std::string_view));
    // The direct walk: the rest of the line, and whether a plain field would end at `at`.
    std::string_view rest() const { return {pos, static_cast<std::size_t>(lineEnd - pos)}; }
    bool atFieldEnd(const char* at) const {
        return at == lineEnd || Parser::charKind(*at) != Parser::CharKind::Plain;
    }
    // The direct walk past the field that ended at `after`: a comma starts the next field, the closer of
    // this level (or the line's end at the top) ends the level.
    bool finishField(const char* after);

    // `sub` reads the sub-record of the next field; leave() then checks it was taken whole.
    bool enter(RecordReader& sub);
    bool enterOptional(RecordReader& sub, bool& present);
    bool leave(RecordReader& sub);
    // `items` walks the elements of the list in the next field; closeList() moves past it.
    bool openList(RecordReader& items);
    bool nextElement(RecordReader& item, bool& more);
    bool closeList(RecordReader& items);

    // A sub-record or element read as a line of its own, the way the matcher reads it.
    static RecordReader matchedLine(std::string_view text);
    // The direct walk of the level that begins at `from`.
    void startLevel(const char* from, const char* end, const char* openedAt, char closedBy, bool isBare);

    Mode mode = Mode::Direct;
    // Matched: the fields left.
    Parser::Fields fields;
    // Direct: the next field starts at `pos`; `more` is false once the level has ended, with `pos` on the
    // character that ended it. `opener` is the bracket the level began after (none at the top and for
    // a bare list element), `closer` the character that ends it (0 at the top, where only the line's
    // end does). A bare element (a list element without brackets) also ends at a comma.
    const char* pos = nullptr;
    const char* lineEnd = nullptr;
    const char* opener = nullptr;
    char closer = 0;
    bool bare = false;
    bool more = false;
};

// The walk is defined here so that a record's reads compile into its own loader.

inline void RecordReader::startLevel(const char* from, const char* end, const char* openedAt, char closedBy,
                                     bool isBare) {
    mode = Mode::Direct;
    pos = from;
    lineEnd = end;
    opener = openedAt;
    closer = closedBy;
    bare = isBare;
    // A level that ends where it starts has no fields: the matcher keeps no empty last field.
    more = pos != lineEnd && !(closer != 0 && *pos == closer);
}

inline bool RecordReader::finishField(const char* after) {
    if (after == lineEnd) {
        if (closer != 0) return false;  // the line ended inside a group or list
        pos = after;
        more = false;
        return true;
    }
    const char c = *after;
    if (c == ',' && !bare) {
        const char* next = after + 1;
        // The matcher drops an empty last field; the game never writes one.
        if (next == lineEnd || (closer != 0 && *next == closer)) return false;
        pos = next;
        return true;
    }
    if ((closer != 0 && c == closer) || (bare && c == ',')) {
        pos = after;
        more = false;
        return true;
    }
    return false;  // a bracket inside a plain field, or the wrong closer
}

inline bool RecordReader::scalar(std::string_view& out) {
    if (mode == Mode::Matched) {
        std::string_view raw;
        if (!fields.next(raw)) return false;
        out = Parser::trim(raw);
        return true;
    }
    if (!more) return false;
    const char* end = pos;
    while (end != lineEnd && Parser::charKind(*end) == Parser::CharKind::Plain) ++end;
    out = Parser::trim(std::string_view(pos, static_cast<std::size_t>(end - pos)));
    return finishField(end);
}

inline bool RecordReader::end() {
    if (mode == Mode::Matched) {
        std::string_view rest;
        return !fields.next(rest);
    }
    return !more;
}

inline bool RecordReader::text(std::string& out) {
    std::string_view field;
    if (!scalar(field)) return false;
    out.assign(field);
    return true;
}

template <class T>
bool RecordReader::number(T& out, std::size_t (*readDirect)(std::string_view, T&),
                          std::optional<T> (*parse)(std::string_view)) {
    // A number in the writer's form is read where it stands, without finding the field's end first.
    if (mode == Mode::Direct && more) {
        const std::size_t taken = readDirect(rest(), out);
        if (taken > 0 && atFieldEnd(pos + taken)) return finishField(pos + taken);
    }
    std::string_view field;
    if (!scalar(field)) return false;
    const auto value = parse(field);
    if (!value) return false;
    out = *value;
    return true;
}

inline bool RecordReader::integer(std::int32_t& out) { return number(out, Parser::readShortInt, Parser::parseInt); }

inline bool RecordReader::decimal(double& out) { return number(out, Parser::readThousandths, Parser::parseFloat); }

inline bool RecordReader::enter(RecordReader& sub) {
    if (mode == Mode::Matched) {
        std::string_view field;
        if (!scalar(field)) return false;
        sub = matchedLine(field);
        return true;
    }
    if (!more || *pos != '[') return false;
    sub.startLevel(pos + 1, lineEnd, pos, ']', false);
    return true;
}

inline bool RecordReader::enterOptional(RecordReader& sub, bool& present) {
    if (mode == Mode::Matched) {
        std::string_view field;
        if (!scalar(field)) return false;
        present = !field.empty() && field != "[]";
        if (present) sub = matchedLine(field);
        return true;
    }
    if (!more) return false;
    if (*pos == ',') {
        present = false;
        return finishField(pos);
    }
    if (*pos == '[' && pos + 1 != lineEnd && pos[1] == ']') {
        present = false;
        return finishField(pos + 2);
    }
    present = true;
    return enter(sub);
}

inline bool RecordReader::leave(RecordReader& sub) {
    if (mode == Mode::Matched) return sub.end();
    if (!sub.end()) return false;
    if (sub.bare) return finishField(sub.pos);
    if (sub.pos == lineEnd || *sub.pos != sub.closer) return false;
    // Read as a line of its own, [{a,b}] loses its list brackets too; the game never writes that.
    const std::string_view inner(sub.opener + 1, static_cast<std::size_t>(sub.pos - sub.opener - 1));
    if (inner.size() >= 2 && inner.front() == '{' && inner.back() == '}') return false;
    return finishField(sub.pos + 1);
}

inline bool RecordReader::openList(RecordReader& items) {
    if (mode == Mode::Matched) {
        std::string_view field;
        if (!scalar(field) || field.size() < 2 || field.front() != '{' || field.back() != '}') return false;
        items.mode = Mode::Matched;
        items.fields = Parser::Fields(field);
        return true;
    }
    if (!more || *pos != '{') return false;
    items.startLevel(pos + 1, lineEnd, pos, '}', false);
    return true;
}

inline bool RecordReader::nextElement(RecordReader& item, bool& found) {
    if (mode == Mode::Matched) {
        std::string_view word;
        found = fields.next(word);
        if (found) item = matchedLine(word);
        return true;
    }
    found = more;
    if (!more) return true;
    if (*pos == '[') {
        item.startLevel(pos + 1, lineEnd, pos, ']', false);
    } else if (Parser::charKind(*pos) == Parser::CharKind::Plain) {
        item.startLevel(pos, lineEnd, nullptr, '}', true);
    } else {
        return false;  // an empty element or a stray bracket
    }
    return true;
}

inline bool RecordReader::closeList(RecordReader& items) {
    if (mode == Mode::Matched) return true;
    if (items.pos == lineEnd || *items.pos != '}') return false;
    return finishField(items.pos + 1);
}

}  // namespace backlot
