#pragma once
// Per-user settings: text values by section and key under the application "Math".
//
// A change reaches the file about a second after it is made, together with the changes made
// meanwhile, so a program that is killed loses at most that second.
//
// The store never hangs the program and never throws away what the user had: a file that does
// not read whole (junk, an open quote, a line of absurd length) is kept beside it
// ("Math.ini.damaged") and the program goes on from what could be read; a save waits only a
// moment for the file's lock; each of these problems is told to the user once, through the
// dialog service.
#include <QString>

namespace rt {

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue);
void SaveSetting(const QString& section, const QString& key, const QString& value);
// A number box's text, kept so that it reads back the same in any locale (see rt::storedNumber).
QString GetNumberSetting(const QString& section, const QString& key, const QString& defaultValue);
void SaveNumberSetting(const QString& section, const QString& key, const QString& value);

// Reads the store now (start-up does, so that a damaged file is reported before anything else).
void openSettings();
// Writes the changes made since the last save now (exit does). A lock that is not free within the lock wait,
// or a file that cannot be written, leaves the changes pending and is told once per store.
void syncSettings();

// Points the store at an INI file of its own (tests use an empty temporary file). Pending
// changes of the store in use are written first, without telling anyone about a failure.
void setSettingsFile(const QString& path);
// How long a save waits for the lock of the settings file, in milliseconds.
void setSettingsLockWait(int milliseconds);

} // namespace rt
