#include "movies/BoxOffice.h"

#include "persistence/Parser.h"
#include "persistence/RecordReader.h"

namespace backlot {

void BoxOffice::output(std::string& out) const {
    out += '[';
    Parser::appendFloat(out, amount);
    out += ']';
}

bool BoxOffice::load(std::string_view line) {
    return RecordReader::read(line, [this](RecordReader& fields) { return read(fields); });
}

bool BoxOffice::read(RecordReader& fields) {
    double value = 0;
    if (!fields.decimal(value)) return false;
    create(value);
    return true;
}

}  // namespace backlot
