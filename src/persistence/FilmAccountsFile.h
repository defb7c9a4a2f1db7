#pragma once

#include <string>
#include <string_view>

#include "persistence/SaveFolderFiles.h"

namespace backlot {

class GameManager;

// Each movie's account (Movie::account), kept in a file of its own beside the two save files, so that a
// film's profit and loss holds the shares as paid and what firings cost. Text:
//   ACCOUNTS,1
//   ID,weeks paid,share paid,forfeited       one line per movie with an account; the amounts in millions,
//                                            written so that they read back exactly
//   ID,weeks paid,share paid,forfeited,?     the same for a movie whose account began in a save that kept
//                                            none
class FilmAccountsFile {
public:
    static constexpr std::string_view FILE = SaveFolderFiles::FILM_ACCOUNTS;

    static std::string text(const GameManager& gameManager);
    // Fills the loaded movies' accounts from `text`; a movie that is unknown is skipped. False, and no
    // movie changed, when the text is malformed.
    static bool read(GameManager& gameManager, std::string_view text);
    // For a save without a readable file: every movie's account is not known, and its profit and loss
    // says so.
    static void markUnknown(GameManager& gameManager);
};

}  // namespace backlot
