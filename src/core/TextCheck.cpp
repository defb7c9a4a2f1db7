/*
 * Checks that a text can be stored and read back, and words the complaint when it cannot. A search
 * for reserved characters comes first; then the text is decoded one UTF-8 sequence at a time,
 * which finds malformed bytes and control characters. The resulting fault is turned into a
 * sentence by a separate step, so callers can test a text without building a message.
 */
#include "core/TextCheck.h"

#include <cstdint>

namespace backlot {
namespace {

// Decodes the UTF-8 sequence at the front of `text` into `code` and returns its length, or 0 when the
// bytes there are not one well-formed sequence (overlong forms and surrogates included).
std::size_t decode(std::string_view text, std::uint32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // The text must not be empty, since its first byte is read unchecked.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0u) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
        code = (code << 6) | (byte(k) & 0x3Fu);
    }
    // The lead byte alone does not settle the range: E0 80 80 decodes to 0, below 0x800, and ED A0
    // 80 to the surrogate D800.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// The C0 and C1 control characters and DEL.
bool isControl(std::uint32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

}  // namespace

TextCheck::Fault TextCheck::find(std::string_view text) {
    // A byte search is enough, as bytes of multi-byte UTF-8 sequences are all 0x80 or above and
    // cannot match these ASCII characters.
    if (text.find_first_of(RESERVED) != std::string_view::npos) return Fault::Reserved;
    return textFault(text);
}

TextCheck::Fault TextCheck::textFault(std::string_view text) {
    bool control = false;
    while (!text.empty()) {
        std::uint32_t code = 0;
        const std::size_t length = decode(text, code);
        if (length == 0) return Fault::Encoding;
        // A control character is only remembered, because a malformed sequence further on takes
        // precedence: a tab followed by a stray FF byte reports Encoding.
        control = control || isControl(code);
        text.remove_prefix(length);
    }
    return control ? Fault::Control : Fault::None;
}

std::string TextCheck::message(std::string_view kind, Fault fault) {
    switch (fault) {
        case Fault::None:
            return {};
        case Fault::Reserved:
            return std::string(kind) + " cannot contain the following characters: '[', ']', '{', '}', or ','";
        case Fault::Encoding:
            return std::string(kind) + " must be valid UTF-8 text";
        case Fault::Control:
            return std::string(kind) + " cannot contain control characters such as line breaks or tabs";
    }
    return {};
}

}  // namespace backlot
