#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace backlot {

// The names of every file the game writes into a save folder, in the current layout or an older one.
// A save replaces and removes these and their temporaries, and nothing else: whatever else a player
// keeps in a save folder stays. A file joins a save (the files beside the two of the game, in
// SaveManager::writeSave) by joining SIDE_FILES here; a save refuses a file that is not listed, since a
// save cut short could not be finished with it.
struct SaveFolderFiles {
    static constexpr std::string_view GAME_INFO = "gameInfo.vrel";
    static constexpr std::string_view BODY = "save.vrel";
    static constexpr std::string_view NEWS = "news.vrel";
    static constexpr std::string_view GROSS_CAUSES = "grossCauses.vrel";
    // The founding choices (core/Founding.h) and a Contest game's ledger (rules/ContestLedger.h); their
    // own headers name them too, and SaveManager checks at compile time that the names agree.
    static constexpr std::string_view FOUNDING = "founding.vrel";
    static constexpr std::string_view CONTEST_LEDGER = "contest.vrel";
    // What the studio paid for its bought films.
    static constexpr std::string_view PURCHASES = "purchases.vrel";
    // The career: goals, board confidence, milestones and scenario (career/Career.h).
    static constexpr std::string_view CAREER = "career.vrel";
    // The shares each film paid its owner and what firings cost it.
    static constexpr std::string_view FILM_ACCOUNTS = "filmAccounts.vrel";
    static constexpr std::array<std::string_view, 7> SIDE_FILES = {NEWS,      GROSS_CAUSES, FOUNDING, CONTEST_LEDGER,
                                                                   PURCHASES, CAREER,       FILM_ACCOUNTS};

    // One file per registry beside gameInfo.vrel, the layout of version 0.
    static constexpr std::string_view LEGACY_MOVIES = "movies.vrel";
    static constexpr std::string_view LEGACY_STUDIOS = "studios.vrel";
    static constexpr std::string_view LEGACY_PEOPLE = "people.vrel";
    static constexpr std::string_view LEGACY_AWARDS = "awards.vrel";
    static constexpr std::string_view LEGACY_FRANCHISES = "franchises.vrel";
    static constexpr std::array<std::string_view, 5> LEGACY = {LEGACY_MOVIES, LEGACY_STUDIOS, LEGACY_PEOPLE,
                                                               LEGACY_AWARDS, LEGACY_FRANCHISES};

    // Whether the game writes a file of this name into a save folder.
    static constexpr bool isOwn(std::string_view name) {
        const auto in = [name](const auto& names) { return std::find(names.begin(), names.end(), name) != names.end(); };
        return name == GAME_INFO || name == BODY || in(SIDE_FILES) || in(LEGACY);
    }
};

}  // namespace backlot
