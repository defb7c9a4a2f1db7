#pragma once

#include <functional>
#include <string>

namespace backlot {

class PopupManager;

// The one-button notices every screen shows: "Error" and "Success" popups whose "OK" runs `next`, or
// clears the popups when there is none.
struct MessagePopups {
    static void error(PopupManager& popups, const std::string& message, std::function<void()> next = {});
    static void success(PopupManager& popups, const std::string& title, const std::string& message,
                        std::function<void()> next = {});
    // "Warning" titled "Warn" with "CANCEL" (clears the popups) and `action` running `confirm`.
    static void confirm(PopupManager& popups, const std::string& message, const std::string& action,
                        std::function<void()> confirm);
};

}  // namespace backlot
