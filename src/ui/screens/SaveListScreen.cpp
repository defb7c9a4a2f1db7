/*
 * Keeps one row for each save and deletes a chosen save after a confirmation. Opening the screen
 * rebuilds the rows from the save manager; later changes add or remove single rows through
 * createRow and deleteRow, which SaveGameScreen uses too. Neither of them touches emptyState, so
 * checkSaves has to follow.
 */
#include "ui/screens/SaveListScreen.h"

#include <algorithm>

#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"
#include "ui/cards/SaveRow.h"

namespace backlot {

void SaveListScreen::opened() {
    CustomBehaviour::opened();
    initialize();
    resetScroll(1);
}

void SaveListScreen::initialize() { initializeRows(); }

void SaveListScreen::initializeRows() {
    SaveManager& saves = engine.gameManager.saveManager;
    saves.getSaves();
    selectedFile.clear();
    clearRows();
    for (const Save& save : saves.saves) createRow(save, false);
    checkSaves();
}

void SaveListScreen::checkSaves() {
    emptyState = rows.empty();
    emit rowsChanged();
}

void SaveListScreen::clearRows() {
    rows.clear();
    emit rowsChanged();
}

void SaveListScreen::createRow(const Save& save, bool top) {
    Row row;
    row.name = SaveRow::rowName(save);
    // The drawing lives on the heap so that its address stays the same when rows are moved by an
    // insert or erase.
    row.logo = std::make_unique<LogoDrawing>();
    row.data = SaveRow::data(engine.gameManager, save, *row.logo);
    rows.insert(top ? rows.begin() : rows.end(), std::move(row));
    emit rowsChanged();
}

void SaveListScreen::deleteRow(const std::string& rowName) {
    const auto it = std::find_if(rows.begin(), rows.end(), [&rowName](const Row& row) { return row.name == rowName; });
    if (it == rows.end()) return;
    rows.erase(it);
    emit rowsChanged();
}

// selectedFile remembers the row while the popup is open, as deleteSelected takes no name.
void SaveListScreen::deleteSaveClick(const QString& rowName) {
    selectedFile = rowName.toStdString();
    MessagePopups::confirm(engine.popupManager, "Are you sure you want to delete this file? This canont be undone",
                           "DELETE", [this] { deleteSelected(); });
}

void SaveListScreen::deleteSelected() {
    engine.popupManager.ClearPopupQueue();
    // The row is removed only once the save is deleted, so after an error it stays listed.
    if (!engine.gameManager.saveManager.deleteSave(selectedFile)) {
        MessagePopups::error(engine.popupManager, "There was an error deleting this save");
        return;
    }
    deleteRow(selectedFile);
    checkSaves();
}

std::vector<std::string> SaveListScreen::rowNames() const {
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(row.name);
    return names;
}

QVariantList SaveListScreen::rowList() const {
    QVariantList list;
    for (const Row& row : rows) list.push_back(row.data);
    return list;
}

}  // namespace backlot
