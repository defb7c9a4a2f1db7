#pragma once

#include <string>
#include <string_view>

namespace backlot {

class RecordReader;
class SaveWriter;

// A studio's logo as the numbers of its choices: template, surname word, palette colours, outlines
// and fonts, all indices into StudioLogoManager's tables.
class StudioLogo {
public:
    StudioLogo() = default;
    StudioLogo(std::string name, int surname, int logoTemplate, int backgroundColor, int primaryColor,
               int secondaryColor, int nameOutline, int surnameOutline, int nameFont, int surnameFont)
        : name(std::move(name)), surname(surname), logoTemplate(logoTemplate), primaryColor(primaryColor),
          secondaryColor(secondaryColor), backgroundColor(backgroundColor), nameOutline(nameOutline),
          surnameOutline(surnameOutline), nameFont(nameFont), surnameFont(surnameFont) {}

    void setName(std::string value) { name = std::move(value); }

    // Saved form: [name,surname,template,primary,secondary,background,name outline,surname outline,
    // name font,surname font].
    std::string output() const;
    // Appends the saved form to `out`.
    void output(SaveWriter& out) const;
    bool load(std::string_view line);
    // The same from the fields of a group being read.
    bool read(RecordReader& fields);

    std::string name;
    int surname = 0;
    int logoTemplate = 0;  // "template" is a C++ keyword
    int primaryColor = 0;
    int secondaryColor = 0;
    int backgroundColor = 0;
    int nameOutline = 0;
    int surnameOutline = 0;
    int nameFont = 0;
    int surnameFont = 0;

    bool operator==(const StudioLogo&) const = default;
};

}  // namespace backlot
