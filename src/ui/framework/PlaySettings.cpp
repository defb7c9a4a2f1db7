/*
 * Stores the quiet-weeks switch as text in the preferences and hands the other settings to the
 * engine.
 */
#include "ui/framework/PlaySettings.h"

#include "core/Preferences.h"
#include "ui/framework/Engine.h"

namespace backlot {

// Text other than exactly "true" counts as off.
bool PlaySettings::quietWeeks() const { return prefs.getString(QUIET_WEEKS_KEY) == "true"; }

void PlaySettings::toggleQuietWeeks() {
    prefs.setString(QUIET_WEEKS_KEY, quietWeeks() ? "false" : "true");
    // Emitted after storing, so that bindings read the new value.
    emit quietWeeksChanged();
}

void PlaySettings::toggleTheme() { engine.toggleTheme(); }

void PlaySettings::toggleHighContrast() { engine.toggleHighContrast(); }

void PlaySettings::cycleTextScale() { engine.cycleTextScale(); }

}  // namespace backlot
