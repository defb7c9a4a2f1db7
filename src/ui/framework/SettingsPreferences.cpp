/*
 * Serves string preferences from one of two stores, chosen once in the constructor: the INI file,
 * or the in-memory `session` for as long as `settings` is null.
 */
#include "ui/framework/SettingsPreferences.h"

namespace backlot {

SettingsPreferences::SettingsPreferences(const QString& path) {
    if (Preferences::usableFile(path.toStdString()))
        settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

std::optional<std::string> SettingsPreferences::getString(const std::string& key) const {
    if (!settings) return session.getString(key);
    const QString k = QString::fromStdString(key);
    if (!settings->contains(k)) return std::nullopt;
    return settings->value(k).toString().toStdString();
}

void SettingsPreferences::setString(const std::string& key, const std::string& value) {
    if (!settings) {
        session.setString(key, value);
        return;
    }
    settings->setValue(QString::fromStdString(key), QString::fromStdString(value));
    // Writes the change out now; QSettings would otherwise hold it until the event loop or its
    // destructor flushes it.
    settings->sync();
}

}  // namespace backlot
