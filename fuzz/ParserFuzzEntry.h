#pragma once

// The parser fuzz input, shared by the libFuzzer target and the corpus replay in the test suite.
// Arbitrary bytes go through the splitter, the line matcher with the record patterns, the
// default-data line filter and its gzip reader; properties that must hold for every input abort
// when broken.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/FileManager.h"
#include "persistence/Parser.h"

namespace backlot::fuzz {

inline void require(bool condition) {
    if (!condition) std::abort();
}

// The splitter drops nothing but one outer wrapping and a trailing empty field.
inline void checkSplit(std::string_view text) {
    std::string_view unwrapped = text;
    auto strip = [&](char open, char close) {
        if (unwrapped.size() >= 2 && unwrapped.front() == open && unwrapped.back() == close)
            unwrapped = unwrapped.substr(1, unwrapped.size() - 2);
    };
    strip('[', ']');
    strip('{', '}');
    const std::vector<std::string> fields = Parser::splitString(text);
    std::string joined;
    for (std::size_t k = 0; k < fields.size(); ++k) joined += (k > 0 ? "," : "") + fields[k];
    require(joined == unwrapped || joined + "," == unwrapped);
    if (!fields.empty()) require(!fields.back().empty() || fields.size() == 1 || unwrapped.ends_with(",,"));
}

inline void checkValues(const std::vector<Parser::Val>& values) {
    for (const auto& v : values) {
        require(Parser::parseInt(std::to_string(v.i)) == v.i);
        require(Parser::parseFloat(Parser::formatFloat(v.f)).has_value());
        for (const auto& word : v.words) {
            std::vector<Parser::Val> element;
            if (Parser::readLine(word, "%s,%i", element)) require(element.size() == 2);
        }
        checkValues(v.vals);
    }
}

inline int parserFuzzOne(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkSplit(text);

    struct Pattern {
        const char* text;
        std::size_t values;
    };
    static const Pattern patterns[] = {
        {"%s,%s,%s,%s,%i,%i,%i,%i,%i,%i,%s,%s,%ls,%i,%ls,%i,%i,%ls,%f", 19},  // movie
        {"[%s,%f,%f,%i,%ls]", 5},                                             // contract
        {"%s,[%s,%i,%i,%i,%i,%i,%i,%i,%i,%i],%f,%i", 4},                      // studio with its logo
        {"%s,%i", 2},                                                         // cast entry
        {"%f", 1},                                                            // box-office week
        {"MOV,%d,[%s,[%i,%ls]],%ls", 3},                                      // literal and deep nesting
    };
    std::vector<Parser::Val> values;
    for (const auto& pattern : patterns) {
        if (Parser::readLine(text, pattern.text, values)) {
            require(values.size() == pattern.values);
            checkValues(values);
        } else {
            require(values.empty());
        }
    }

    for (const auto& line : FileManager::filterLines(text)) {
        require(!line.empty() && line.front() != '#' && Parser::trim(line) == line);
        require(line.find('\n') == std::string::npos);
    }
    for (const auto& line : FileManager::loadTextAsset(text, true)) require(!line.empty());
    return 0;
}

}  // namespace backlot::fuzz
