#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "studios/StudioLogo.h"

namespace backlot {

class GameManager;

// Founding a new game, the command shared by the new-game screen and the headless simulator: the checks
// on the typed names, and building the game from the default data (pools, the player's studio, the first
// scripts of the rivals) followed by its first save.
struct NewGame {
    // Starting cash choices in millions, in the order they are offered; the third is preselected.
    static constexpr std::array<double, 6> STARTING_CASH_OPTIONS = {5, 25, 75, 250, 500, 1000};
    static constexpr std::size_t DEFAULT_CASH_INDEX = 2;
    // The absolute week a new game starts in: week 1 of year 1.
    static constexpr int START_WEEK = 48;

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
    // The words of check and checkSave at once.
    static std::string checkNames(std::string_view studioName, std::string_view saveName);
    static std::string checkSaveName(std::string_view saveName);
    // Said plainly, for the simulator, what is wrong with a save name where the window's texts do not
    // tell it: "." and ".." name folders, not saves; a '/' reaches outside the data folder; a '.'
    // elsewhere is reserved though SAVE_CHARACTERS_ERROR does not list it. Empty for any other name.
    static std::string plainSaveNameFault(std::string_view saveName);

    // Builds the game (the default data must have been handed over by DefaultManager::initializeDefaults)
    // and saves it under `saveName`. Returns false instead of throwing when anything fails.
    static bool createFunction(GameManager& gm, const StudioLogo& logo, double startingCash, const std::string& saveName);

    // The building part of createFunction, without the save: defaults, pools, the player's studio, the
    // game state and the rivals' first scripts. May throw (createFunction catches).
    static bool buildGame(GameManager& gm, const StudioLogo& logo, double startingCash, const std::string& saveName);

    // The whole start as one call, for callers without a main loop: hands over the default data,
    // builds and saves, then releases the data again when it worked.
    static bool createGame(GameManager& gm, const StudioLogo& logo, double startingCash, const std::string& saveName);
};

}  // namespace backlot
