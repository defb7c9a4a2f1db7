#pragma once

#include <QVariantMap>
#include <string>

namespace backlot {

class GameManager;
class LogoDrawing;
class Save;

// What one save looks like in a list: the row's name (the folder name without SAVE_), its caption,
// the studio, week, year, size and version, and the place its studio logo is drawn into.
struct SaveRow {
    // saveName, plus "_AutoSave" or "_QuickSave" for those kinds.
    static std::string rowName(const Save& save);
    // saveName, plus " (AutoSave)" or " (QuickSave)".
    static std::string caption(const Save& save);
    // The row's texts; `logo` receives the drawing of the studio's logo.
    static QVariantMap data(GameManager& gameManager, const Save& save, LogoDrawing& logo);
};

}  // namespace backlot
