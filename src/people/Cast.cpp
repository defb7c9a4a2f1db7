#include "people/Cast.h"

#include <vector>

#include "persistence/Parser.h"

namespace backlot {

void Cast::output(std::string& out) const {
    out += '[';
    if (contract) contract->output(out);
    out += ',';
    Parser::appendInt(out, static_cast<int>(role));
    out += ']';
}

bool Cast::load(std::string_view line) {
    thread_local std::vector<Parser::Val> v;
    if (!Parser::readLine(line, "%s,%i", v) || !Parser::toEnum(v[1].i, ROLE_COUNT, role)) return false;
    contract.reset();
    const std::string& text = v[0].s;
    if (text.empty() || text == "[]") return true;
    Contract read;
    if (!read.load(text)) return false;
    if (!read.personID.empty()) contract = std::move(read);
    return true;
}

}  // namespace backlot
