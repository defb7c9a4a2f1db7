#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace backlot {

// The text of a file to write, as the pieces it is made of, one after the other. A save's body is built
// in pieces on several threads; it is written and checked as those pieces stand, so that no joined copy
// of it is ever made. A FileText only views its pieces: they must outlive it.
class FileText {
public:
    FileText() = default;
    FileText(std::string_view whole) {
        if (!whole.empty()) parts.push_back(whole);
    }
    FileText(const std::string& whole) : FileText(std::string_view(whole)) {}
    FileText(const char* whole) : FileText(std::string_view(whole)) {}

    // Adds `piece` at the end.
    FileText& add(std::string_view piece) {
        if (!piece.empty()) parts.push_back(piece);
        return *this;
    }
    const std::vector<std::string_view>& pieces() const { return parts; }
    std::size_t size() const;
    // The first `bytes` of the text (all of it when it is shorter).
    FileText head(std::size_t bytes) const;
    // The pieces joined into one string.
    std::string joined() const;

private:
    std::vector<std::string_view> parts;
};

}  // namespace backlot
