#include "people/Cast.h"

#include <vector>

#include "persistence/Parser.h"
#include "persistence/SaveWriter.h"

namespace backlot {

std::string Cast::output() const { return SaveWriter::textOf(*this); }

void Cast::output(SaveWriter& out) const {
    out.openGroup();
    if (contract)
        contract->output(out);
    else
        out.empty();
    out.integer(static_cast<int>(role)).closeGroup();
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
