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

void RecordReader::startLevel(const char* from, const char* end, const char* openedAt, char closedBy, bool isBare) {
    mode = Mode::Direct;
    pos = from;
    lineEnd = end;
    opener = openedAt;
    closer = closedBy;
    bare = isBare;
    // A level that ends where it starts has no fields: the matcher keeps no empty last field.
    more = pos != lineEnd && !(closer != 0 && *pos == closer);
}

bool RecordReader::finishField(const char* after) {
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

bool RecordReader::scalar(std::string_view& out) {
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

bool RecordReader::end() {
    if (mode == Mode::Matched) {
        std::string_view rest;
        return !fields.next(rest);
    }
    return !more;
}

bool RecordReader::text(std::string& out) {
    std::string_view field;
    if (!scalar(field)) return false;
    out.assign(field);
    return true;
}

bool RecordReader::atFieldEnd(const char* at) const {
    return at == lineEnd || Parser::charKind(*at) != Parser::CharKind::Plain;
}

bool RecordReader::integer(std::int32_t& out) {
    // A number in the writer's form is read where it stands, without finding the field's end first.
    if (mode == Mode::Direct && more) {
        const std::size_t taken = Parser::readShortInt(rest(), out);
        if (taken > 0 && atFieldEnd(pos + taken)) return finishField(pos + taken);
    }
    std::string_view field;
    if (!scalar(field)) return false;
    const auto value = Parser::parseInt(field);
    if (!value) return false;
    out = *value;
    return true;
}

bool RecordReader::decimal(double& out) {
    if (mode == Mode::Direct && more) {
        const std::size_t taken = Parser::readThousandths(rest(), out);
        if (taken > 0 && atFieldEnd(pos + taken)) return finishField(pos + taken);
    }
    std::string_view field;
    if (!scalar(field)) return false;
    const auto value = Parser::parseFloat(field);
    if (!value) return false;
    out = *value;
    return true;
}

bool RecordReader::enter(RecordReader& sub) {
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

bool RecordReader::enterOptional(RecordReader& sub, bool& present) {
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

bool RecordReader::leave(RecordReader& sub) {
    if (mode == Mode::Matched) return sub.end();
    if (!sub.end()) return false;
    if (sub.bare) return finishField(sub.pos);
    if (sub.pos == lineEnd || *sub.pos != sub.closer) return false;
    // Read as a line of its own, [{a,b}] loses its list brackets too; the game never writes that.
    const std::string_view inner(sub.opener + 1, static_cast<std::size_t>(sub.pos - sub.opener - 1));
    if (inner.size() >= 2 && inner.front() == '{' && inner.back() == '}') return false;
    return finishField(sub.pos + 1);
}

bool RecordReader::openList(RecordReader& items) {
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

bool RecordReader::nextElement(RecordReader& item, bool& found) {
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

bool RecordReader::closeList(RecordReader& items) {
    if (mode == Mode::Matched) return true;
    if (items.pos == lineEnd || *items.pos != '}') return false;
    return finishField(items.pos + 1);
}

}  // namespace backlot
