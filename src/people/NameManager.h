#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace backlot {

// Random first and last names for generated people and for titles that name a person, drawn uniformly
// from three built-in word lists.
class NameManager {
public:
    // Builds the three lists from the built-in assets "names/male.txt", "names/female.txt" and
    // "names/last.txt".
    void initialize();

    // Splits at line feeds and trims each piece; every piece is kept, blank ones too.
    static std::vector<std::string> loadNames(std::string_view file);

    // Uniform draws; an empty list gives an empty name.
    std::string getMaleName() const;
    std::string getFemaleName() const;
    std::string getLastName() const;
    // Male or female with even odds.
    std::string getFirstName() const;

    std::string_view maleNamesText, femaleNamesText, lastNamesText;
    // Never changed after loading; not saved.
    std::vector<std::string> maleNames, femaleNames, lastNames;

private:
    static std::string draw(const std::vector<std::string>& names);
};

}  // namespace backlot
