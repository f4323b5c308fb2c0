#include "platform/Settings.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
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

// No setting comes near this; a longer line is damage, and reading it would stall start and exit.
constexpr qsizetype kLongestLine = 64 * 1024;

// Whether a line reads as part of a settings file: blank, a comment, a section header or a key
// with its value, in UTF-8 text without control characters, and of a sane length. Anything
// else (binary junk, say) would come back as made-up keys.
bool isSettingsLine(const QByteArray& line)
{
    if (line.size() > kLongestLine || !line.isValidUtf8()) return false;
    for (const char ch : line) {
        const auto code = static_cast<unsigned char>(ch);
        if ((code < 0x20 && ch != '\t' && ch != '\r') || code == 0x7F) return false;
    }
    const QByteArray text = line.trimmed();
    if (text.isEmpty() || text.startsWith(';') || text.startsWith('#') || text.startsWith('[')) return true;
    const qsizetype equals = text.indexOf('=');
    return equals > 0 && !text.left(equals).trimmed().isEmpty() && !leavesQuoteOpen(line);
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

// What the file holds. Lines that do not read as settings are left out, so the sections after
// them are still read and nothing made of them is ever written back; such a line, or anything
// else the reader stumbles on, marks the file damaged.
FileContent readFile(const QString& path)
{
    FileContent content;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return content;
    QByteArray kept;
    bool dropped = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (isSettingsLine(line))
            kept += line + '\n';
        else
            dropped = true;
    }
    file.close();
    bool formatError = false;
    if (!dropped) {
        content.values = valuesOf(path, &formatError);
    } else {
        QTemporaryDir dir;
        QFile cleaned(dir.filePath(QStringLiteral("settings.ini")));
        if (dir.isValid() && cleaned.open(QIODevice::WriteOnly) && cleaned.write(kept) == kept.size()) {
            cleaned.close();
            content.values = valuesOf(cleaned.fileName(), &formatError);
        }
    }
    content.damaged = dropped || formatError;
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

// A change reaches the file this long after it is made, together with the changes made
// meanwhile: a program that is killed loses at most this much.
constexpr int kWriteDelay = 1000;
// A write-through never stalls the user for long; a lock held longer is tried again later.
constexpr int kWriteThroughLockWait = 100;

class Store {
public:
    explicit Store(QString path) : m_path(std::move(path)) {}
    ~Store() { delete m_writeTimer; }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void open()
    {
        if (m_open) return;
        m_open = true;
        FileContent content = readFile(m_path);
        m_values = content.values;
        if (content.damaged) keepDamagedFile();
        if (!m_changed.isEmpty()) writeSoon();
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
        writeSoon();
    }

    void save(bool tell)
    {
        const std::optional<Outcome> failed = tryWrite(lockWait());
        if (failed && tell) tellFailure(*failed);
    }

private:
    // What kept the pending changes from the file; nothing when they were written or none were.
    std::optional<Outcome> tryWrite(int lockWaitMs)
    {
        if (!m_open || m_changed.isEmpty() || m_leftAlone) return std::nullopt;
        const Outcome outcome = write(lockWaitMs);
        if (outcome != Outcome::Saved) return outcome;
        m_changed.clear();
        return std::nullopt;
    }

    void tellFailure(Outcome outcome)
    {
        if (m_saveFailureTold) return;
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

    // The first change after a write starts the clock; later ones ride along, so a burst of
    // changes costs one write and no change waits longer than the delay.
    void writeSoon()
    {
        if (m_leftAlone || !QCoreApplication::instance()) return;
        if (!m_writeTimer) {
            m_writeTimer = new QTimer(QCoreApplication::instance());
            m_writeTimer->setSingleShot(true);
            m_writeTimer->setInterval(kWriteDelay);
            QObject::connect(m_writeTimer, &QTimer::timeout, m_writeTimer, [this] { writeThrough(); });
        }
        if (!m_writeTimer->isActive()) m_writeTimer->start();
    }

    // Never stalls the user: a lock held for long is left for the next change or the exit to
    // try again (and tell about); a file that cannot be written is told at once.
    void writeThrough()
    {
        const std::optional<Outcome> failed = tryWrite(std::min(lockWait(), kWriteThroughLockWait));
        if (failed && *failed != Outcome::Locked) tellFailure(*failed);
    }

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

    Outcome write(int lockWaitMs)
    {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        // The lock QSettings itself takes, so other programs using this file stay in step.
        QLockFile lock(m_path + QStringLiteral(".lock"));
        if (!lock.tryLock(lockWaitMs)) return lock.error() == QLockFile::LockFailedError ? Outcome::Locked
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
    QPointer<QTimer> m_writeTimer;  // owned by the application, which may end first
};

QString& overridePath()
{
    static QString path;
    return path;
}

std::unique_ptr<Store>& currentStore()
{
    static std::unique_ptr<Store> store;
    return store;
}

Store& store()
{
    std::unique_ptr<Store>& store = currentStore();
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
    if (currentStore()) currentStore()->save(false);
    currentStore().reset();
    overridePath() = path;
}

void setSettingsLockWait(int milliseconds) { Store::lockWait() = milliseconds; }

} // namespace rt
