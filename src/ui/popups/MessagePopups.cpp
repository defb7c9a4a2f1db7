/*
 * Builds popups with fixed templates and buttons and passes them to the PopupManager, which queues
 * and shows them.
 */
#include "ui/popups/MessagePopups.h"

#include "ui/popups/PopupManager.h"

namespace backlot {
namespace {

// Popup::press does not close a popup whose callback is set, so a supplied `next` has to do that
// itself. The fallback empties the whole queue, while an empty callback would only close the front
// popup.
std::function<void()> orClear(PopupManager& popups, std::function<void()> next) {
    if (next) return next;
    return [&popups] { popups.ClearPopupQueue(); };
}

}  // namespace

void MessagePopups::error(PopupManager& popups, const std::string& message, std::function<void()> next) {
    popups.ShowPopup("Error", "Error", message, {"OK"}, orClear(popups, std::move(next)));
}

void MessagePopups::success(PopupManager& popups, const std::string& title, const std::string& message,
                            std::function<void()> next) {
    popups.ShowPopup("Success", title, message, {"OK"}, orClear(popups, std::move(next)));
}

void MessagePopups::confirm(PopupManager& popups, const std::string& message, const std::string& action,
                            std::function<void()> confirm) {
    popups.ShowPopup("Warning", "Warn", message, {"CANCEL", action}, [&popups] { popups.ClearPopupQueue(); },
                     std::move(confirm));
}

}  // namespace backlot
