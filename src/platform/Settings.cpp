#include "platform/Settings.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace rt {
namespace {

using Values = QMap<QString, QString>;

const QString kTitle = QStringLiteral("Settings");
const QString kBreak = QStringLiteral("\r\n");

// Qt's INI reader lets a quote run on over line ends until the next quote, so one unclosed
// quote swallows every later section into a single value. A file Qt wrote never has a line
// whose quote stays open (it escapes line breaks inside values).
bool leavesQuoteOpen(const QByteArray& line)
{
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char ch = line.at(i);
        if (ch == '\\')
            ++i;
        else if (ch == '"')
            inQuotes = !inQuotes;
        else if (ch == ';' && !inQuotes)
            break;
    }
    return inQuotes;
}

struct FileContent {
    Values values;
    bool damaged = false;
};

Values valuesOf(const QString& iniPath, bool* formatError)
{
    Values values;
    const QSettings parsed(iniPath, QSettings::IniFormat);
    for (const QString& key : parsed.allKeys()) values.insert(key, parsed.value(key).toString());
    *formatError = parsed.status() == QSettings::FormatError;
    return values;
}

// What the file holds. Lines that leave a quote open are left out, so the sections after them
// are still read; such a line, or anything else the reader stumbles on, marks the file damaged.
FileContent readFile(const QString& path)
{
    FileContent content;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return content;
    QByteArray kept;
    bool openQuote = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (leavesQuoteOpen(line))
            openQuote = true;
        else
            kept += line + '\n';
    }
    file.close();
    bool formatError = false;
    if (!openQuote) {
        content.values = valuesOf(path, &formatError);
    } else {
        QTemporaryDir dir;
        QFile cleaned(dir.filePath(QStringLiteral("settings.ini")));
        if (dir.isValid() && cleaned.open(QIODevice::WriteOnly) && cleaned.write(kept) == kept.size()) {
            cleaned.close();
            content.values = valuesOf(cleaned.fileName(), &formatError);
        }
    }
    content.damaged = openQuote || formatError;
    return content;
}

// The INI text of the values, as QSettings writes it (so that QSettings reads it back).
std::optional<QByteArray> iniText(const Values& values)
{
    QTemporaryDir dir;
    if (!dir.isValid()) return std::nullopt;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings out(path, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it) out.setValue(it.key(), it.value());
        out.sync();
        if (out.status() != QSettings::NoError) return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// A free name beside the file for the copy of a damaged one: "Math.ini.damaged", then
// "Math.ini.damaged2" and so on, so an earlier copy is never overwritten.
QString damagedCopyName(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged");
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n) name = base + QString::number(n);
    return name;
}

enum class Outcome { Saved, Locked, NotWritable };

class Store {
public:
    explicit Store(QString path) : m_path(std::move(path)) {}

    void open()
    {
        if (m_open) return;
        m_open = true;
        FileContent content = readFile(m_path);
        m_values = content.values;
        if (content.damaged) keepDamagedFile();
    }

    QString get(const QString& key, const QString& defaultValue)
    {
        open();
        return m_values.value(key, defaultValue);
    }

    void set(const QString& key, const QString& value)
    {
        open();
        // Saving what the file already holds is no change: quitting without one writes nothing.
        if (!m_changed.contains(key) && m_values.contains(key) && m_values.value(key) == value) return;
        m_values.insert(key, value);
        m_changed.insert(key, value);
    }

    void save(bool tell)
    {
        if (!m_open || m_changed.isEmpty() || m_leftAlone) return;
        const Outcome outcome = write();
        if (outcome == Outcome::Saved) {
            m_changed.clear();
            return;
        }
        if (!tell || m_saveFailureTold) return;
        m_saveFailureTold = true;
        const QString nativePath = QDir::toNativeSeparators(m_path);
        if (outcome == Outcome::Locked)
            tellUser(QStringLiteral("The settings could not be saved: the settings file stayed locked.") + kBreak
                     + QStringLiteral("Changes to the settings will be lost. If no other copy of the program is running, "
                                      "remove the lock:")
                     + kBreak + nativePath + QStringLiteral(".lock"));
        else
            tellUser(QStringLiteral("The settings could not be saved: the settings file cannot be written.") + kBreak
                     + QStringLiteral("Changes to the settings will be lost:") + kBreak + nativePath);
    }

private:
    void tellUser(const QString& text) { dialogs().msgBox(text, vbExclamation, kTitle); }

    // The damaged file is copied aside before anything can overwrite it; what could be read
    // is written back whole at the next save, so the damage is reported only once.
    void keepDamagedFile()
    {
        const QString head = QStringLiteral("The settings were damaged. What could be read is used, the rest starts "
                                            "from the defaults.")
                             + kBreak + kBreak;
        const QString copy = damagedCopyName(m_path);
        if (QFile::copy(m_path, copy)) {
            m_changed = m_values;
            tellUser(head + QStringLiteral("A copy of the damaged settings file was kept as:") + kBreak
                     + QDir::toNativeSeparators(copy));
        } else {
            // Without a copy the file is the only record of what the user had: leave it be.
            m_leftAlone = true;
            tellUser(head + QStringLiteral("No copy of the damaged file could be kept, so it is left as it is and "
                                           "changes to the settings will not be saved:")
                     + kBreak + QDir::toNativeSeparators(m_path));
        }
    }

    Outcome write()
    {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        // The lock QSettings itself takes, so other programs using this file stay in step.
        QLockFile lock(m_path + QStringLiteral(".lock"));
        if (!lock.tryLock(lockWait())) return lock.error() == QLockFile::LockFailedError ? Outcome::Locked
                                                                                        : Outcome::NotWritable;
        // Another copy of the program may have saved since this one read the file: keep its
        // values and put this run's changes over them.
        Values merged = readFile(m_path).values;
        for (auto it = m_changed.cbegin(); it != m_changed.cend(); ++it) merged.insert(it.key(), it.value());
        const std::optional<QByteArray> text = iniText(merged);
        if (!text) return Outcome::NotWritable;
        QSaveFile out(m_path);
        if (!out.open(QIODevice::WriteOnly) || out.write(*text) != text->size() || !out.commit())
            return Outcome::NotWritable;
        return Outcome::Saved;
    }

public:
    static int& lockWait()
    {
        static int milliseconds = 2000;
        return milliseconds;
    }

private:
    QString m_path;
    bool m_open = false;
    Values m_values;   // what was read, with this run's changes
    Values m_changed;  // changes not yet saved
    bool m_leftAlone = false;
    bool m_saveFailureTold = false;
};

QString& overridePath()
{
    static QString path;
    return path;
}

std::unique_ptr<Store>& current()
{
    static std::unique_ptr<Store> store;
    return store;
}

Store& store()
{
    std::unique_ptr<Store>& store = current();
    if (!store) {
        QString path = overridePath();
        if (path.isEmpty())
            path = QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tallyquad"),
                             QStringLiteral("Math"))
                       .fileName();
        store = std::make_unique<Store>(path);
    }
    return *store;
}

QString fullKey(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

} // namespace

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    return store().get(fullKey(section, key), defaultValue);
}

void SaveSetting(const QString& section, const QString& key, const QString& value)
{
    store().set(fullKey(section, key), value);
}

QString GetNumberSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    return shownNumber(GetSetting(section, key, defaultValue));
}

void SaveNumberSetting(const QString& section, const QString& key, const QString& value)
{
    SaveSetting(section, key, storedNumber(value));
}

void openSettings() { store().open(); }

void syncSettings() { store().save(true); }

void setSettingsFile(const QString& path)
{
    if (current()) current()->save(false);
    current().reset();
    overridePath() = path;
}

void setSettingsLockWait(int milliseconds) { Store::lockWait() = milliseconds; }

} // namespace rt
