#pragma once

#include <QSettings>

#include "core/Preferences.h"

namespace backlot {

// The window's preference store: an INI file in the data directory, kept by QSettings.
class SettingsPreferences : public Preferences {
public:
    explicit SettingsPreferences(const QString& path);
    std::optional<std::string> getString(const std::string& key) const override;
    void setString(const std::string& key, const std::string& value) override;

private:
    mutable QSettings settings;
};

}  // namespace backlot
