#pragma once

#include <QObject>

namespace backlot {

class Engine;
class Preferences;

// The settings a player changes while playing, kept on the device and reached from the main menu and
// from inside a game: the theme, high contrast, the text size, and "Quiet weeks" (off by default), with
// which a simulated week reports its auto-save as a short note and its recap in the main screen's list
// instead of two popups.
class PlaySettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool quietWeeks READ quietWeeks NOTIFY quietWeeksChanged)

public:
    static constexpr const char* QUIET_WEEKS_KEY = "QuietWeeks";

    PlaySettings(Engine& engine, Preferences& preferences) : engine(engine), prefs(preferences) {}

    bool quietWeeks() const;
    Q_INVOKABLE void toggleQuietWeeks();
    Q_INVOKABLE void toggleTheme();
    Q_INVOKABLE void toggleHighContrast();
    Q_INVOKABLE void cycleTextScale();

signals:
    void quietWeeksChanged();

private:
    Engine& engine;
    Preferences& prefs;
};

}  // namespace backlot
