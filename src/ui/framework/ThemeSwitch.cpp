/*
 * Stores the chosen theme name in the preferences first, then activates it, which updates
 * `current` and calls the listener if there is one; `current` is empty until the first activation.
 */
#include "ui/framework/ThemeSwitch.h"

#include "core/Preferences.h"

namespace backlot {

ThemeSwitch::ThemeSwitch(Preferences& preferences, std::function<void(const std::string&)> onChange)
    : prefs(preferences), listener(std::move(onChange)) {}

void ThemeSwitch::showTheme() {
    if (!prefs.hasKey("Theme")) prefs.setString("Theme", "Light");
    activate(prefs.getString("Theme").value_or("Light"));
}

void ThemeSwitch::showDefaultTheme() {
    prefs.setString("Theme", "Light");
    activate("Light");
}

void ThemeSwitch::toggleTheme() {
    // With nothing stored the comparison is false, so the first toggle gives "Dark".
    prefs.setString("Theme", prefs.getString("Theme") == "Dark" ? "Light" : "Dark");
    showTheme();
}

void ThemeSwitch::activate(const std::string& name) {
    current = name;
    if (listener) listener(name);
}

}  // namespace backlot
