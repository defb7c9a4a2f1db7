#include "ui/framework/DataFolderInUse.h"

#include <QCoreApplication>
#include <string>

#include "persistence/FileManager.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"

namespace backlot {

bool DataFolderInUse::show(Engine& engine, const QString& dir) {
    if (!engine.loadWindow(Engine::EMPTY_VIEW)) return false;
    MessagePopups::error(engine.popupManager, std::string(FileManager::IN_USE_MESSAGE) + dir.toStdString(),
                         [] { QCoreApplication::exit(EXIT_STATUS); });
    // The frames deliver the back key, which presses OK as well.
    engine.run();
    return true;
}

}  // namespace backlot
