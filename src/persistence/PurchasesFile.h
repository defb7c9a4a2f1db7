#pragma once

#include <string>
#include <string_view>

#include "persistence/SaveFolderFiles.h"

namespace backlot {

class GameManager;

// What each bought movie cost its owner (Movie::purchase), kept in a file of its own beside the two save
// files, so that a film's profit and loss counts the price. Text:
//   PURCHASES,1
//   ID,price,salaries before,marketing before     one line per bought movie, in thousandths of a million
//   ID,?                                          a movie of the player's that may have been bought
//                                                 before the save kept prices
class PurchasesFile {
public:
    static constexpr std::string_view FILE = SaveFolderFiles::PURCHASES;

    static std::string text(const GameManager& gameManager);
    // Fills the loaded movies' purchases from `text`; a movie that is unknown is skipped. False, and no
    // movie changed, when the text is malformed.
    static bool read(GameManager& gameManager, std::string_view text);
    // For a save without a readable file: every film of the player's studio may have been bought before
    // prices were kept, and says so.
    static void markUnknown(GameManager& gameManager);
};

}  // namespace backlot
