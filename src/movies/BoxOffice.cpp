#include "movies/BoxOffice.h"

#include <vector>

#include "persistence/Parser.h"

namespace backlot {

std::string BoxOffice::output() const { return "[" + Parser::formatFloat(amount) + "]"; }

bool BoxOffice::load(std::string_view line) {
    std::vector<Parser::Val> v;
    if (!Parser::readLine(line, "%f", v)) return false;
    create(v[0].f);
    return true;
}

}  // namespace backlot
