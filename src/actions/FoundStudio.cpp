/*
 * Checks the typed names of a new game, then builds its world and writes its first save. check()
 * gives a refusal that words() turns into text; now() wraps apply(), which calls build() and then
 * saves. Within build() the order matters: default data comes in before the talent pools are
 * filled, and the player's studio must be registered before the game state can point to it.
 */
#include "actions/FoundStudio.h"

#include <algorithm>
#include <exception>

#include "actions/GeneratedWorld.h"
#include "actions/StudioSimulator.h"
#include "core/GameManager.h"
#include "core/TextCheck.h"
#include "studios/Studio.h"

namespace backlot {

// SAVE_LENGTH_ERROR spells the limit out as text, so changing the constant stops the build until
// this line and the message are revised.
static_assert(SaveManager::MAX_SAVE_NAME_BYTES == 240, "SAVE_LENGTH_ERROR names the longest save name");

namespace {
// Plain ASCII ranges, independent of the locale: an accented letter fails because its UTF-8 bytes
// lie outside all three.
bool lettersAndDigitsOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}
}  // namespace

FoundStudio::Refusal FoundStudio::check(std::string_view studioName, std::string_view saveName) {
    // Characters that would break the saved line form; the studio name is blamed first.
    for (char c : TextCheck::RESERVED) {
        if (studioName.find(c) != std::string_view::npos) return Refusal::StudioCharacters;
        if (saveName.find(c) != std::string_view::npos) return Refusal::SaveCharacters;
    }
    if (TextCheck::find(studioName) != TextCheck::Fault::None) return Refusal::StudioText;
    // Tested here although checkSave() does it too: with both names empty, the missing save name
    // is reported first.
    if (saveName.empty()) return Refusal::EmptySave;
    if (studioName.empty()) return Refusal::EmptyStudio;
    return checkSave(saveName);
}

FoundStudio::Refusal FoundStudio::checkSave(std::string_view saveName) {
    if (saveName.find_first_of(TextCheck::RESERVED) != std::string_view::npos) return Refusal::SaveCharacters;
    if (TextCheck::find(saveName) != TextCheck::Fault::None) return Refusal::SaveText;
    if (saveName.empty()) return Refusal::EmptySave;
    if (!lettersAndDigitsOnly(saveName)) return Refusal::SaveLetters;
    // Checked last: only letters and digits are left, so characters and bytes are the same.
    if (saveName.size() > SaveManager::MAX_SAVE_NAME_BYTES) return Refusal::SaveLength;
    return Refusal::None;
}

std::string FoundStudio::words(Refusal refusal, std::string_view studioName, std::string_view saveName) {
    switch (refusal) {
        case Refusal::None: break;
        case Refusal::StudioCharacters: return std::string(STUDIO_CHARACTERS_ERROR);
        case Refusal::SaveCharacters: return std::string(SAVE_CHARACTERS_ERROR);
        case Refusal::StudioText: return TextCheck::check("Studio names", studioName);
        case Refusal::EmptySave: return std::string(EMPTY_SAVE_ERROR);
        case Refusal::EmptyStudio: return std::string(EMPTY_STUDIO_ERROR);
        case Refusal::SaveText: return TextCheck::check("Save names", saveName);
        case Refusal::SaveLetters: return std::string(SAVE_LETTERS_ERROR);
        case Refusal::SaveLength: return std::string(SAVE_LENGTH_ERROR);
    }
    return {};
}

std::string FoundStudio::plainSaveNameFault(std::string_view saveName) {
    // Whole-name matches come first, then a slash, then a dot: "a/b.c" is explained by its slash,
    // "a.b" by its dot, and "a.b," gives nothing here because the comma has its own message.
    if (saveName == "." || saveName == "..")
        return "A save name cannot be . or ..: it would name a folder, not a save in the data folder";
    if (saveName.find('/') != std::string_view::npos)
        return "A save name cannot contain '/': it would name a folder outside the data folder";
    // The listed characters are explained by SAVE_CHARACTERS_ERROR; a '.' alone is not.
    if (saveName.find('.') != std::string_view::npos && saveName.find_first_of(",[]{}") == std::string_view::npos)
        return "Save names cannot contain '.'";
    return {};
}

bool FoundStudio::apply(GameManager& gm, const StudioLogo& logo, double cash, const std::string& saveName) {
    gm.saveManager.forgetSaveError();
    try {
        // The save runs only after build() has succeeded, so a build that returns false or throws
        // is not saved.
        return build(gm, logo, cash, saveName) && gm.saveManager.saveFile();
    } catch (const std::exception&) {
        return false;
    }
}

bool FoundStudio::build(GameManager& gm, const StudioLogo& logo, double cash, const std::string& saveName) {
    // A generated world has to make its default data before loadDefaults() below takes it in; a
    // failure ends the founding before the player's studio exists.
    if (gm.founding.world == Founding::World::Generated && !GeneratedWorld::makeDefaults(gm)) return false;
    // A new game goes on even when some default data could not be read: the pools fill the gaps.
    gm.saveManager.loadDefaults();
    gm.personManager.createActorPool();
    gm.personManager.createDirectorPool();
    gm.personManager.createWriterPool();

    Studio studio;
    gm.gameInfo.clearInfo();
    gm.contest = ContestLedger{};
    studio.setCash(cash);
    gm.gameInfo.setStartingCash(cash);
    studio.setPrestige(1);
    studio.updateLogo(logo);
    // The local studio is moved from here, so later steps use the returned pointer.
    Studio* player = gm.studioManager.addStudio(std::move(studio));
    if (player == nullptr) return false;

    gm.gameInfo.setPrestige(0);
    gm.gameInfo.setStudio(player);
    gm.gameInfo.setSaveName(saveName);
    gm.gameInfo.setWeek(Founding::START_WEEK);

    StudioSimulator::createScripts(gm);
    gm.career.found();
    return true;
}

bool FoundStudio::now(GameManager& gm, const StudioLogo& logo, double cash, const std::string& saveName) {
    gm.defaultManager.initializeDefaults();
    const bool created = apply(gm, logo, cash, saveName);
    // After a failure the default data stays handed over; only success releases it.
    if (created) gm.defaultManager.clearDefaults();
    return created;
}

}  // namespace backlot
