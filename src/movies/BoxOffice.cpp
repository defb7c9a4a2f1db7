#include "movies/BoxOffice.h"

#include "persistence/Parser.h"
#include "persistence/SaveWriter.h"

namespace backlot {

std::string BoxOffice::output() const { return SaveWriter::textOf(*this); }

void BoxOffice::output(SaveWriter& out) const { out.openGroup().decimal(amount).closeGroup(); }

bool BoxOffice::load(std::string_view line) {
    const auto value = Parser::readFloat(line);
    if (!value) return false;
    create(*value);
    return true;
}

}  // namespace backlot
