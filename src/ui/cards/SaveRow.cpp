/*
 * Builds the list row of a saved game: its names, its figures and the drawing of its studio's
 * logo. The texts are copied into the map, while the logo goes into an object that the caller
 * provides.
 */
#include "ui/cards/SaveRow.h"

#include "core/GameManager.h"
#include "core/Helper.h"
#include "persistence/Save.h"
#include "ui/art/LogoDrawing.h"
#include "ui/art/StudioLogoPainter.h"

namespace backlot {

std::string SaveRow::rowName(const Save& save) {
    // The autosave flag is tested first here and in caption, so a save with both flags is named
    // the same way in both.
    if (save.autoSave) return SaveManager::autoSaveName(save.saveName);
    if (save.quickSave) return SaveManager::quickSaveName(save.saveName);
    return save.saveName;
}

std::string SaveRow::caption(const Save& save) {
    if (save.autoSave) return save.saveName + " (AutoSave)";
    if (save.quickSave) return save.saveName + " (QuickSave)";
    return save.saveName;
}

QVariantMap SaveRow::data(GameManager& gameManager, const Save& save, LogoDrawing& logo) {
    // Emptied first, so a drawing used again does not keep the logo of another save.
    logo.clear();
    StudioLogoPainter::createLogo(gameManager.studioLogoManager, save.studio.logo, logo);
    QVariantMap row;
    row[QStringLiteral("name")] = QString::fromStdString(rowName(save));
    row[QStringLiteral("caption")] = QString::fromStdString(caption(save));
    row[QStringLiteral("studio")] = QString::fromStdString(save.studio.getName(gameManager));
    row[QStringLiteral("week")] = Helper::getWeek(save.week);
    row[QStringLiteral("year")] = Helper::getYear(save.week);
    row[QStringLiteral("size")] = QString::fromStdString(save.saveSize);
    row[QStringLiteral("version")] = save.version;
    // Only a bare pointer is passed on and read up to its terminating zero, so rulesName must
    // return zero-terminated text.
    row[QStringLiteral("rules")] = QString::fromUtf8(Founding::rulesName(save.rules).data());
    // The row holds a pointer, so the drawing must outlive the use of the row.
    row[QStringLiteral("logo")] = QVariant::fromValue(static_cast<QObject*>(&logo));
    return row;
}

}  // namespace backlot
