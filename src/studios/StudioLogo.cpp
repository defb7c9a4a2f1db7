#include "studios/StudioLogo.h"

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
    std::vector<Parser::Val> v;
    if (!Parser::readLine(line, "[%s,%i,%i,%i,%i,%i,%i,%i,%i,%i]", v)) return false;
    name = std::move(v[0].s);
    for (std::size_t k = 0; k < std::size(LOGO_FIELDS); ++k) this->*LOGO_FIELDS[k] = v[k + 1].i;
    return true;
}

}  // namespace backlot
