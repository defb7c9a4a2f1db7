#pragma once

// The parser fuzz input, shared by the libFuzzer target and the corpus replay in the test suite.
// Arbitrary bytes go through the splitter, the line matcher with the record patterns, the record
// reader beside the matcher, the default-data line filter and its gzip reader; properties that must
// hold for every input abort when broken.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/FileManager.h"
#include "persistence/Parser.h"
#include "persistence/RecordReader.h"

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

// A record shaped like a saved movie: a name, a count, an optional deal group [who,amount,{weeks},note], a
// list of roles [optional [who],part], a list of weekly amounts [x] and a budget. Its values are written
// out as one text so that two readings can be compared.
struct ProbeRecord {
    struct Role {
        std::optional<std::string> who;
        std::int32_t part = 0;
    };
    std::string name;
    std::int32_t count = 0;
    bool hasDeal = false;
    std::string dealWho;
    double dealAmount = 0;
    std::vector<std::int32_t> dealWeeks;
    std::string dealNote;
    std::vector<Role> roles;
    std::vector<double> weeks;
    double budget = 0;

    std::string describe() const {
        std::string text = name + "|" + std::to_string(count) + "|";
        char number[40];
        const auto decimal = [&](double value) {
            std::snprintf(number, sizeof number, "%.17g", value);
            text += number;
            text += ';';
        };
        if (hasDeal) {
            text += dealWho + ";";
            decimal(dealAmount);
            for (auto week : dealWeeks) text += std::to_string(week) + ";";
            text += dealNote + ";";
        }
        text += "|";
        for (const auto& role : roles)
            text += (role.who ? "+" + *role.who : "-") + ";" + std::to_string(role.part) + ";";
        text += "|";
        for (double week : weeks) decimal(week);
        decimal(budget);
        return text;
    }
};

// The probe read by RecordReader.
inline std::optional<std::string> probeByReader(std::string_view line) {
    ProbeRecord p;
    const auto readInt = [](RecordReader& element, std::vector<std::int32_t>& out) {
        std::int32_t value = 0;
        if (!element.integer(value)) return false;
        out.push_back(value);
        return true;
    };
    const bool read = RecordReader::read(line, [&](RecordReader& fields) {
        p = ProbeRecord();
        return fields.text(p.name) && fields.integer(p.count) &&
               fields.optionalRecord(p.hasDeal,
                                     [&](RecordReader& deal) {
                                         return deal.text(p.dealWho) && deal.decimal(p.dealAmount) &&
                                                deal.list([&](RecordReader& e) { return readInt(e, p.dealWeeks); }) &&
                                                deal.text(p.dealNote);
                                     }) &&
               fields.list([&](RecordReader& element) {
                   ProbeRecord::Role role;
                   std::string who;
                   bool present = false;
                   if (!element.optionalRecord(present, [&](RecordReader& g) { return g.text(who); }) ||
                       !element.integer(role.part))
                       return false;
                   if (present) role.who = who;
                   p.roles.push_back(role);
                   return true;
               }) &&
               fields.list([&](RecordReader& element) {
                   double week = 0;
                   if (!element.decimal(week)) return false;
                   p.weeks.push_back(week);
                   return true;
               }) &&
               fields.decimal(p.budget);
    });
    if (!read) return std::nullopt;
    return p.describe();
}

// The same probe read with the matcher: the line against its pattern, then each sub-record and each
// list element matched as a line of its own.
inline std::optional<std::string> probeByMatcher(std::string_view line) {
    ProbeRecord p;
    std::vector<Parser::Val> v, sub, element;
    if (!Parser::readLine(line, "%s,%i,%s,%ls,%ls,%f", v)) return std::nullopt;
    p.name = v[0].s;
    p.count = v[1].i;
    p.budget = v[5].f;
    const std::vector<std::string> roles = v[3].words, weeks = v[4].words;
    const std::string deal = v[2].s;
    if (!deal.empty() && deal != "[]") {
        if (!Parser::readLine(deal, "[%s,%f,%ls,%s]", sub)) return std::nullopt;
        p.dealNote = sub[3].s;
        p.hasDeal = true;
        p.dealWho = sub[0].s;
        p.dealAmount = sub[1].f;
        for (const std::string& word : sub[2].words) {
            if (!Parser::readLine(word, "%i", element)) return std::nullopt;
            p.dealWeeks.push_back(element[0].i);
        }
    }
    for (const std::string& word : roles) {
        if (!Parser::readLine(word, "%s,%i", element)) return std::nullopt;
        ProbeRecord::Role role;
        role.part = element[1].i;
        const std::string who = element[0].s;
        if (!who.empty() && who != "[]") {
            if (!Parser::readLine(who, "[%s]", sub)) return std::nullopt;
            role.who = sub[0].s;
        }
        p.roles.push_back(role);
    }
    for (const std::string& word : weeks) {
        if (!Parser::readLine(word, "%f", element)) return std::nullopt;
        p.weeks.push_back(element[0].f);
    }
    return p.describe();
}

inline int parserFuzzOne(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkSplit(text);
    require(probeByReader(text) == probeByMatcher(text));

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
