#include "ui/framework/DataFolderInUse.h"

#include <string>
#include <utility>

#include "persistence/FileManager.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"

namespace backlot {

bool DataFolderInUse::show(Engine& engine, const QString& dir, std::function<void()> ok) {
    if (!engine.loadWindow(Engine::EMPTY_VIEW)) return false;
    MessagePopups::error(engine.popupManager, std::string(FileManager::IN_USE_MESSAGE) + dir.toStdString(),
                         std::move(ok));
    // The frames deliver the back key, which presses OK as well.
    engine.run();
    return true;
}

}  // namespace backlot
