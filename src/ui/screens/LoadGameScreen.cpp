/*
 * Remembers the clicked row's save as the selection, then loads it.
 */
#include "ui/screens/LoadGameScreen.h"

namespace backlot {

void LoadGameScreen::loadSaveClick(const QString& rowName) {
    selectedFile = rowName.toStdString();
    loadGame();
}

}  // namespace backlot
