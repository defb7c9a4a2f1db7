#include "persistence/SideFileTie.h"

#include <cstdint>

#include <zlib.h>

namespace backlot {

namespace {

void appendHex(std::string& out, std::uint64_t value, int digits) {
    constexpr std::string_view HEX = "0123456789abcdef";
    for (int k = digits - 1; k >= 0; --k) out += HEX[(value >> (4 * k)) & 0xFu];
}

}  // namespace

std::string SideFileTie::line(std::string_view body) {
    const auto bytes = reinterpret_cast<const Bytef*>(body.data());
    const std::uint64_t checksum = crc32_z(crc32_z(0, Z_NULL, 0), bytes, body.size());
    std::string out(MARK);
    out.reserve(LINE_BYTES);
    appendHex(out, body.size(), 16);
    out += ',';
    appendHex(out, checksum, 8);
    out += '\n';
    return out;
}

std::optional<std::string_view> SideFileTie::untie(std::string_view text, std::string_view expected) {
    if (!text.starts_with(MARK)) return text;
    if (!text.starts_with(expected)) return std::nullopt;
    return text.substr(expected.size());
}

std::string_view SideFileTie::skip(std::string_view text) {
    if (!text.starts_with(MARK)) return text;
    const std::size_t end = text.find('\n');
    return end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
}

}  // namespace backlot
