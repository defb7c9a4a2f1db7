#include "persistence/SideFileTie.h"

#include <cstdint>
#include <vector>

#include <zlib.h>

#include "core/ParallelTasks.h"

namespace backlot {

namespace {

void appendHex(std::string& out, std::uint64_t value, int digits) {
    constexpr std::string_view HEX = "0123456789abcdef";
    for (int k = digits - 1; k >= 0; --k) out += HEX[(value >> (4 * k)) & 0xFu];
}

// A body of many megabytes is checked in pieces of this size side by side, whose checksums are then
// joined into the whole's.
constexpr std::size_t CHECKSUM_PIECE = std::size_t{512} << 10;

std::uint64_t checksumOf(std::string_view body) {
    const auto crc = [](std::string_view bytes) {
        return crc32_z(crc32_z(0, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    };
    const std::size_t count = (body.size() + CHECKSUM_PIECE - 1) / CHECKSUM_PIECE;
    if (count <= 1) return crc(body);
    std::vector<uLong> pieces(count);
    const bool done = ParallelTasks::run(count, [&](std::size_t k) { pieces[k] = crc(body.substr(k * CHECKSUM_PIECE, CHECKSUM_PIECE)); });
    if (!done) return crc(body);
    uLong whole = pieces[0];
    for (std::size_t k = 1; k < count; ++k)
        whole = crc32_combine(whole, pieces[k], static_cast<z_off_t>(body.substr(k * CHECKSUM_PIECE, CHECKSUM_PIECE).size()));
    return whole;
}

}  // namespace

std::string SideFileTie::line(std::string_view body) {
    const std::uint64_t checksum = checksumOf(body);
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
