/*
 * Writes one week's gross as a group holding a single decimal and reads it back. The number passes
 * through a local, so a refused field leaves the object as it was.
 */
#include "movies/BoxOffice.h"

#include "persistence/Parser.h"
#include "persistence/RecordReader.h"
#include "persistence/SaveWriter.h"

namespace backlot {

std::string BoxOffice::output() const { return SaveWriter::textOf(*this); }

void BoxOffice::output(SaveWriter& out) const { out.openGroup().decimal(amount).closeGroup(); }

bool BoxOffice::load(std::string_view line) {
    return RecordReader::read(line, [this](RecordReader& fields) { return read(fields); });
}

bool BoxOffice::read(RecordReader& fields) {
    double value = 0;
    if (!fields.decimal(value, Limits::AMOUNT)) return false;
    create(value);
    return true;
}

}  // namespace backlot
