#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "studios/Color.h"
#include "studios/LogoColor.h"
#include "studios/LogoTemplate.h"

namespace backlot {

class StudioLogo;

// The tables a studio logo's numbers index into: templates, surname words, the three palettes and the
// fonts, read from the logo catalogue (art/logos.json). The look-ups below settle every out-of-range
// index so that a painter never has to.
class StudioLogoManager {
public:
    // The surname word used when a logo's surname index is outside the list.
    static constexpr std::string_view DEFAULT_SURNAME = "Studios";
    static constexpr std::string_view CATALOGUE = "art/logos.json";

    // Reads the compiled-in catalogue.
    void initialize();
    // Replaces every table from a catalogue text. On any fault (bad JSON, a missing or mistyped field,
    // a template without its "Name" or "Studios" text) returns false and leaves the tables unchanged.
    bool loadCatalogue(std::string_view json);

    // Whether `logo` is one the new-game sliders could have set: every index picks an entry of its
    // table (index 0 of an empty one) and the outlines are 0 or 1.
    bool holds(const StudioLogo& logo) const;

    // Template `index`, or none when the index is outside the list (nothing is drawn then).
    const LogoTemplate* getTemplate(int index) const;
    // Surname word `index`, or "Studios" outside the list.
    std::string getSurname(int index) const;
    // Font family `index`; the first font outside the list (empty when there are no fonts).
    std::string getFont(int index) const;
    // Palette colours; outside the palette the background is black and primary and secondary white.
    Color getBackgroundColor(int index) const;
    Color getPrimaryColor(int index) const;
    Color getSecondaryColor(int index) const;
    // The colour that paints elements marked `type` in `logo`.
    Color getColor(LogoColor::ColorType type, const StudioLogo& logo) const;

    std::vector<LogoTemplate> logoTemplates;
    std::vector<std::string> names;
    std::vector<Color> backgroundColors;
    std::vector<Color> primaryColors;
    std::vector<Color> secondaryColors;
    // Font family names, as fontconfig knows them; each catalogue entry also names the Debian package
    // that installs the family.
    std::vector<std::string> fonts;
};

}  // namespace backlot
