/*
 * Saves and loads a logo as one bracketed group, the name first and then nine integers. Writing
 * and reading both walk the same table of member pointers, so the two orders cannot drift apart;
 * reordering that table changes the saved format. The string forms wrap the stream forms, which
 * let a logo be nested in a larger record.
 */
#include "studios/StudioLogo.h"

#include "persistence/RecordReader.h"
#include <vector>

#include "persistence/Parser.h"
#include "persistence/SaveWriter.h"

namespace backlot {
namespace {
// The integer fields in saved order, after the name.
constexpr int StudioLogo::* LOGO_FIELDS[] = {
    &StudioLogo::surname,        &StudioLogo::logoTemplate, &StudioLogo::primaryColor,
    &StudioLogo::secondaryColor, &StudioLogo::backgroundColor, &StudioLogo::nameOutline,
    &StudioLogo::surnameOutline, &StudioLogo::nameFont,     &StudioLogo::surnameFont};
}  // namespace

std::string StudioLogo::output() const { return SaveWriter::textOf(*this); }

void StudioLogo::output(SaveWriter& out) const {
    out.openGroup().text(name);
    for (auto field : LOGO_FIELDS) out.integer(this->*field);
    out.closeGroup();
}

bool StudioLogo::load(std::string_view line) {
    return RecordReader::read(line, [this](RecordReader& fields) { return read(fields); });
}

bool StudioLogo::read(RecordReader& fields) {
    if (!fields.text(name)) return false;
    // Fields are stored as they are read, so a false return can leave the logo partly overwritten.
    for (auto field : LOGO_FIELDS)
        if (!fields.integer(this->*field)) return false;
    return true;
}

}  // namespace backlot
