/*
 * Builds and checks the line that ties a side file to its body. `line` gets the checksum from
 * `checksumOf` and writes it after MARK and the length in fixed-width hexadecimal; `untie`
 * compares that line as plain text, so a load must build its expected line the same way. Nothing
 * here keeps state between calls.
 */
#include "persistence/SideFileTie.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <zlib.h>

#include "core/ParallelTasks.h"

namespace backlot {

namespace {

// Highest digit first, padded with zeros: 0x1f in 4 digits gives 001f.
void appendHex(std::string& out, std::uint64_t value, int digits) {
    constexpr std::string_view HEX = "0123456789abcdef";
    for (int k = digits - 1; k >= 0; --k) out += HEX[(value >> (4 * k)) & 0xFu];
}

// A body of many megabytes is checked in pieces of this size side by side, whose checksums are then
// joined into the whole's.
constexpr std::size_t CHECKSUM_PIECE = std::size_t{512} << 10;

std::uint64_t checksumOf(const FileText& body, bool sideBySide) {
    std::vector<std::string_view> chunks;
    for (std::string_view piece : body.pieces())
        for (; !piece.empty(); piece.remove_prefix(std::min(piece.size(), CHECKSUM_PIECE)))
            chunks.push_back(piece.substr(0, CHECKSUM_PIECE));
    std::vector<uLong> sums(chunks.size());
    const auto crc = [&](std::size_t k) {
        sums[k] = crc32_z(crc32_z(0, Z_NULL, 0), reinterpret_cast<const Bytef*>(chunks[k].data()), chunks[k].size());
    };
    // When the parallel run reports failure, every sum is worked out again here; each call writes
    // only its own slot, so repeating one does no harm.
    if (!sideBySide || chunks.size() <= 1 || !ParallelTasks::run(chunks.size(), crc))
        for (std::size_t k = 0; k < chunks.size(); ++k) crc(k);
    uLong whole = crc32_z(0, Z_NULL, 0);
    // Joining must follow the body's order, each step taking the length of the chunk being
    // appended.
    for (std::size_t k = 0; k < chunks.size(); ++k)
        whole = crc32_combine(whole, sums[k], static_cast<z_off_t>(chunks[k].size()));
    return whole;
}

}  // namespace

std::string SideFileTie::line(const FileText& body, bool sideBySide) {
    const std::uint64_t checksum = checksumOf(body, sideBySide);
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
    // A tie line without a line feed has nothing after it, so the result is empty.
    return end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
}

}  // namespace backlot
