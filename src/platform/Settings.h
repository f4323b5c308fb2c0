#pragma once
// Per-user settings: text values by section and key under the application "Math".
#include <QString>

namespace rt {

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue);
void SaveSetting(const QString& section, const QString& key, const QString& value);

// Points the store at an INI file of its own (tests use an empty temporary file).
void setSettingsFile(const QString& path);
// Writes pending changes to disk.
void syncSettings();

} // namespace rt
