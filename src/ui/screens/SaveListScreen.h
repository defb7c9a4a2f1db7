#pragma once

#include <QVariantList>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/CustomBehaviour.h"
#include "ui/art/LogoDrawing.h"

namespace backlot {

class Save;

// The list of saves that the save and load screens share: one row per save on disk, newest first,
// the empty state, and deleting a save after a confirmation.
class SaveListScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rowList NOTIFY rowsChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY rowsChanged)

public:
    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    virtual void initialize();
    // Re-reads the saves from disk and makes one row each.
    void initializeRows();
    // Shows the empty state when there are no rows.
    void checkSaves();
    void clearRows();
    void deleteRow(const std::string& rowName);

    // A row's delete button: asks first.
    Q_INVOKABLE void deleteSaveClick(const QString& rowName);
    void deleteSelected();

    // Row names in the order shown.
    std::vector<std::string> rowNames() const;
    QVariantList rowList() const;
    bool isEmpty() const { return emptyState; }

signals:
    void rowsChanged();

protected:
    // Adds the row of `save`, first or last.
    void createRow(const Save& save, bool top);

    std::string selectedFile;

private:
    struct Row {
        std::string name;
        std::unique_ptr<LogoDrawing> logo;
        QVariantMap data;
    };
    std::vector<Row> rows;
    bool emptyState = true;
};

}  // namespace backlot
