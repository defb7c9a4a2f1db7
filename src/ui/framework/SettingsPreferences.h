#pragma once

#include <QSettings>
#include <memory>

#include "core/Preferences.h"

namespace backlot {

// The window's preference store: an INI file in the data directory, kept by QSettings. A file that
// Preferences::usableFile refuses (too large, a FIFO or a device) is neither read nor written: the
// window runs on the defaults, with its changes kept for the session only.
class SettingsPreferences : public Preferences {
public:
    explicit SettingsPreferences(const QString& path);
    std::optional<std::string> getString(const std::string& key) const override;
    void setString(const std::string& key, const std::string& value) override;
    // Whether the changes go to the file.
    bool kept() const { return settings != nullptr; }

private:
    std::unique_ptr<QSettings> settings;
    MemoryPreferences session;
};

}  // namespace backlot
