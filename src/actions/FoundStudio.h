#pragma once

#include <string>
#include <string_view>

#include "studios/StudioLogo.h"

namespace backlot {

class GameManager;

// Founding a new game, shared by the New Studio screen and the headless simulator: the checks on the
// typed studio and save names, and building the world from the default data (pools, the player's
// studio, the rivals' first scripts) followed by its first save.
struct FoundStudio {
    static constexpr std::string_view STUDIO_CHARACTERS_ERROR =
        "Studio names cannot contain the following characters: '[', ']', '{', '}', or ','";
    static constexpr std::string_view SAVE_CHARACTERS_ERROR =
        "Save names cannot contain the following characters: '[', ']', '{', '}', or ','";
    static constexpr std::string_view EMPTY_SAVE_ERROR = "Sorry, you must enter a name for the save";
    static constexpr std::string_view EMPTY_STUDIO_ERROR = "Sorry, you must enter a studio name";
    static constexpr std::string_view SAVE_LETTERS_ERROR = "Save name can only contain letters and numbers";
    static constexpr std::string_view SAVE_LENGTH_ERROR = "Save names can be at most 240 characters long";
    static constexpr std::string_view OVERWRITE_WARNING =
        "A file with this name already exsits. Do you want to overwrite it?";
    static constexpr std::string_view CREATE_ERROR = "There was an error creating this dynasty";

    // Why typed names cannot found a game (or name a save).
    enum class Refusal {
        None,
        StudioCharacters,  // a character of TextCheck::RESERVED in the studio name
        SaveCharacters,    // ... or in the save name
        StudioText,        // the studio name is not UTF-8 or holds control characters
        EmptySave,
        EmptyStudio,
        SaveText,     // the save name is not UTF-8 or holds control characters
        SaveLetters,  // anything but letters and digits in the save name
        SaveLength,   // a save name longer than SaveManager::MAX_SAVE_NAME_BYTES
    };

    // The checks on the typed names, in order (forbidden characters, a studio name that is not UTF-8 or
    // holds control characters, empty save name, empty studio name, then checkSave): the first that fails.
    static Refusal check(std::string_view studioName, std::string_view saveName);
    // The checks on a typed save name alone, in order (forbidden characters, encoding and control
    // characters, empty, letters and digits only, length): the one rule of a valid typed save name.
    static Refusal checkSave(std::string_view saveName);
    // The words for a refusal, shared by the screens and the simulator; empty for none.
    static std::string words(Refusal refusal, std::string_view studioName, std::string_view saveName);
    // Said plainly, for the simulator, what is wrong with a save name where the window's texts do not
    // tell it: "." and ".." name folders, not saves; a '/' reaches outside the data folder; a '.'
    // elsewhere is reserved though SAVE_CHARACTERS_ERROR does not list it. Empty for any other name.
    static std::string plainSaveNameFault(std::string_view saveName);

    // Founds the game (`check` has passed, and the default data was handed over by
    // DefaultManager::initializeDefaults) and saves it under `saveName`: build, then the first save.
    // Returns false instead of throwing when anything fails.
    static bool apply(GameManager& gm, const StudioLogo& logo, double startingCash, const std::string& saveName);

    // The building part of apply, without the save: defaults, pools, the player's studio, the game
    // state and the rivals' first scripts. May throw (apply catches).
    static bool build(GameManager& gm, const StudioLogo& logo, double startingCash, const std::string& saveName);

    // The whole founding as one call, for callers without a main loop: hands over the default data,
    // applies, then releases the data again when it worked.
    static bool now(GameManager& gm, const StudioLogo& logo, double startingCash, const std::string& saveName);
};

}  // namespace backlot
