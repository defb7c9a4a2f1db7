#pragma once

#include <functional>
#include <string>

namespace backlot {

class Preferences;

// The player's choice of the "Light" or "Dark" theme, kept under "Theme" in the device preferences;
// `listener` restyles the window whenever a theme is activated.
class ThemeSwitch {
public:
    ThemeSwitch(Preferences& preferences, std::function<void(const std::string&)> listener);

    // The stored theme, storing "Light" when none is kept.
    void showTheme();
    void showDefaultTheme();
    // Dark after anything but Dark.
    void toggleTheme();
    const std::string& theme() const { return current; }

private:
    void activate(const std::string& name);

    Preferences& prefs;
    std::function<void(const std::string&)> listener;
    std::string current;
};

}  // namespace backlot
