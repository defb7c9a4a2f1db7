/*
 * Keys and values are converted between UTF-8 strings and QString on their way to and from an
 * INI-format QSettings object.
 */
#include "ui/framework/SettingsPreferences.h"

namespace backlot {

SettingsPreferences::SettingsPreferences(const QString& path) : settings(path, QSettings::IniFormat) {}

std::optional<std::string> SettingsPreferences::getString(const std::string& key) const {
    const QString k = QString::fromStdString(key);
    // Tells a key never stored, which gives no value, from one stored as an empty string.
    if (!settings.contains(k)) return std::nullopt;
    return settings.value(k).toString().toStdString();
}

void SettingsPreferences::setString(const std::string& key, const std::string& value) {
    settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
    // Writes the change out now instead of leaving it to a later event-loop pass.
    settings.sync();
}

}  // namespace backlot
