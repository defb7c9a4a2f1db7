#pragma once

#include <string>
#include <string_view>

namespace backlot {

// What keeps a text the player or a command line gives (a save, studio, movie or franchise name)
// from being saved and read back as typed: the characters of the saved line form, text that is not
// UTF-8, and control characters such as line feeds, which would split a saved line in two.
struct TextCheck {
    enum class Fault { None, Reserved, Encoding, Control };

    // The characters that separate and nest the fields of a saved line (and '.', kept out of names).
    static constexpr std::string_view RESERVED = ",.[]{}";

    // The first fault of `text`, looked for in the order of the enumeration.
    static Fault find(std::string_view text);
    // Whether `text` is UTF-8 without control characters (reserved characters are not looked for): what
    // a name read from a save must be to be shown and saved again as it is.
    static bool isText(std::string_view text) { return textFault(text) == Fault::None; }
    // What is wrong, for the texts of one kind ("Studio names"): empty for Fault::None.
    static std::string message(std::string_view kind, Fault fault);
    // Both at once: empty when `text` can be saved.
    static std::string check(std::string_view kind, std::string_view text) { return message(kind, find(text)); }

private:
    // Fault::Encoding, Fault::Control or Fault::None.
    static Fault textFault(std::string_view text);
};

}  // namespace backlot
