#include "movies/BoxOffice.h"

#include "persistence/Parser.h"

namespace backlot {

void BoxOffice::output(std::string& out) const {
    out += '[';
    Parser::appendFloat(out, amount);
    out += ']';
}

bool BoxOffice::load(std::string_view line) {
    const auto value = Parser::readFloat(line);
    if (!value) return false;
    create(*value);
    return true;
}

}  // namespace backlot
