#include "people/Cast.h"

#include "persistence/Parser.h"
#include "persistence/RecordReader.h"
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
    return RecordReader::read(line, [this](RecordReader& fields) { return read(fields); });
}

bool Cast::read(RecordReader& fields) {
    // The contract is read in place; an absent one, or one without a person, leaves the role open.
    Contract& signedContract = contract.emplace();
    bool present = false;
    if (!fields.optionalRecord(present, [&](RecordReader& group) { return signedContract.read(group); }) ||
        !fields.enumeration(role, ROLE_COUNT))
        return false;
    if (!present || signedContract.personID.empty()) contract.reset();
    return true;
}

}  // namespace backlot
